// Lets GoogleTest show Qt's values readably when an expectation fails.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRectF>
#include <QString>
#include <ostream>

// GoogleTest finds PrintTo through the namespace of the argument's type, so these overloads stand
// in the global namespace, where Qt's types live.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << '"' << bytes.toStdString() << '"'; }
// Alpha comes first: half-transparent red prints as #80ff0000.
inline void PrintTo(const QColor& color, std::ostream* out) { *out << color.name(QColor::HexArgb).toStdString(); }
inline void PrintTo(const QPointF& point, std::ostream* out) { *out << '(' << point.x() << ", " << point.y() << ')'; }
inline void PrintTo(const QRectF& rect, std::ostream* out) {
    *out << rect.width() << " x " << rect.height() << " at (" << rect.x() << ", " << rect.y() << ')';
}
inline void PrintTo(const QJsonValue& value, std::ostream* out) {
    // A JSON document holds only an array or an object at its top, so the value goes into an array
    // and the brackets are cut off again: 7 becomes [7], then 7.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    *out << array.mid(1, array.size() - 2).toStdString();
}
