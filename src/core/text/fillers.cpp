/*
 * Mixes random letters into a text and takes them out again: "ab" may become "axbq", of which
 * dropFillers() keeps places 0 and 2.
 */
#include "core/text/fillers.h"

#include <QList>
#include <QString>

#include "platform/random.h"

namespace tollundra {

QByteArray addFillers(const QByteArray& text) {
    QByteArray filled;
    for (const char character : text) filled.append(character).append(static_cast<char>(randomBetween('a', 'z')));
    return filled;
}

QByteArray dropFillers(const QByteArray& filled) {
    const QList<uint> characters = QString::fromUtf8(filled).toUcs4();
    QByteArray text;
    for (qsizetype index = 0; index < characters.size(); index += 2) {
        // Characters beyond ASCII would not fit in one byte and are left out.
        if (characters[index] < 128) text.append(static_cast<char>(characters[index]));
    }
    return text;
}

}  // namespace tollundra
