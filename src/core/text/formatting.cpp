/*
 * Small helpers for rounding, splitting, dates, digit groups and colours.
 */
#include "core/text/formatting.h"

#include <QLocale>
#include <cmath>

#include "platform/display/color.h"

namespace tollundra::creator {

double round(double number, int places) {
    // The wider type keeps the scaling from turning a number just off a half into an exact one.
    const long double factor = std::pow(10.0L, places);
    // In the default rounding mode halves go to the even neighbour: 0.125 to 2 places becomes
    // 12.5, then 12, then 0.12.
    return static_cast<double>(std::nearbyint(number * factor) / factor);
}

// The piece after the last separator is dropped, so "a,b," and "a,b,c" both give a and b.
QStringList split(const QString& text, QChar separator) {
    QStringList pieces = text.split(separator);
    pieces.removeLast();
    return pieces;
}

QString firstToUpper(const QString& text) {
    if (text.isEmpty() || text.front() < u'a' || text.front() > u'z') return text;
    return text.front().toUpper() + text.sliced(1);
}

QString tocalendardate(const QString& date) {
    const QStringList pieces = date.split('-');
    QString month = pieces.value(1);
    // A month that is not 01 to 12 stays as it was written.
    if (const int number = month.toInt(); month.size() == 2 && number >= 1 && number <= 12) {
        month = QLocale::c().monthName(number, QLocale::ShortFormat);
    }
    return pieces.value(2) + ' ' + month + ", " + pieces.value(0);
}

QString indentString(const QString& text, QChar separator, int groupSize) {
    QString grouped = text;
    // Working from the right keeps the places still to come valid: "1234567" by 3 gets separators
    // at 4 and then at 1.
    for (qsizetype at = text.size() - groupSize; at > 0; at -= groupSize) grouped.insert(at, separator);
    return grouped;
}

QString indentString(qint64 number, QChar separator, int groupSize) {
    QString digits = QString::number(number);
    // The sign is taken off before grouping, so that -123 does not become "-,123".
    return (number < 0 ? "-" : "") + indentString(digits.remove('-'), separator, groupSize);
}

QString rgbToHex(QColor color) { return color.name().toUpper(); }

QColor hexToRgb(const QString& text) {
    const QString digits = QString(text).remove('#');
    const QColor color = QColor::fromString('#' + digits);
    // QColor also reads other lengths, such as 3 digits, so the length is checked here.
    return digits.size() == 6 && color.isValid() ? color : kWhite;
}

}  // namespace tollundra::creator
