// Writing numbers, dates and colours as text, and taking such texts apart.
#pragma once

#include <QColor>
#include <QStringList>

namespace tollundra::creator {

// Exact halves go to the even neighbour.
double round(double number, int places = 0);

// The pieces that are each followed by the separator: what comes after the last one is dropped.
QStringList split(const QString& text, QChar separator);

// Capitalises a first letter from a to z.
QString firstToUpper(const QString& text);

// "2013-05-07" becomes "07 May, 2013".
QString tocalendardate(const QString& date);

// Puts the separator between groups of characters counted from the right: "1,234,567".
QString indentString(const QString& text, QChar separator, int groupSize = 3);
QString indentString(qint64 number, QChar separator, int groupSize = 3);

// "#RRGGBB".
QString rgbToHex(QColor color);
// White unless the text is six hexadecimal digits, not counting "#".
QColor hexToRgb(const QString& text);

}  // namespace tollundra::creator
