// URL escaping, and the form bodies made with it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace tollundra {

// Every UTF-8 byte other than an ASCII letter, digit or underscore becomes "%xx".
QString urlEscape(const QString& text);
QString urlUnescape(const QString& text);

// Every request body is a form of one field: the action's name and its payload.
struct FormField {
    QString name;
    QByteArray value;
};

QByteArray encodeForm(const FormField& field);

// Empty unless the body is exactly one named field.
std::optional<FormField> decodeForm(const QByteArray& body);

// A form of several fields, for the addresses beside the script.
QByteArray encodeFormFields(const QList<FormField>& fields);
// Empty unless every field has a name, and no name comes twice.
std::optional<QMap<QString, QByteArray>> decodeFormFields(const QByteArray& body);

}  // namespace tollundra
