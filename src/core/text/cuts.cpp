/*
 * Measures and cuts texts by UTF-8 bytes or by code points, and places the cuts between
 * characters.
 */
#include "core/text/cuts.h"

#include <QList>

namespace tollundra {
namespace {

bool continuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

qsizetype byteCount(const QString& text) { return text.toUtf8().size(); }

qsizetype characterCount(const QString& text) { return text.toUcs4().size(); }

QString cutToBytes(const QString& text, qsizetype limit, const QString& ellipsis) {
    const QByteArray bytes = text.toUtf8();
    qsizetype end = std::max<qsizetype>(limit, 0);
    // Past this check bytes[end] exists. With "aé", 3 bytes, and a limit of 2, it is the second
    // byte of "é", so the end moves back to 1 and "a" is left.
    if (end >= bytes.size()) return text;
    while (end > 0 && continuesCharacter(bytes[end])) --end;
    return QString::fromUtf8(bytes.first(end)) + ellipsis;
}

QString cutToCharacters(const QString& text, qsizetype limit, const QString& ellipsis) {
    qsizetype end = 0;
    // A surrogate pair takes two QChars but counts as one character.
    for (qsizetype count = 0; count < limit && end < text.size(); ++count) end += text[end].isHighSurrogate() ? 2 : 1;
    return end >= text.size() ? text : text.first(end) + ellipsis;
}

}  // namespace tollundra
