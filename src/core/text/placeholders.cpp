/*
 * Copies the pattern from match to match, putting values in place of the names it knows.
 */
#include "core/text/placeholders.h"

#include <QRegularExpression>

namespace tollundra {

QString fillPlaceholders(const QString& pattern, const QHash<QString, QString>& values) {
    static const QRegularExpression kPlaceholder("<(\\w+)>");
    QString filled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : kPlaceholder.globalMatch(pattern)) {
        // The default is the whole match, so a name without a value keeps its angle brackets.
        filled += pattern.mid(done, match.capturedStart() - done) + values.value(match.captured(1), match.captured());
        done = match.capturedEnd();
    }
    return filled + pattern.mid(done);
}

}  // namespace tollundra
