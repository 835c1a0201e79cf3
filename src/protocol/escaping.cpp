/*
 * Escapes text byte by byte and builds form bodies from the result. Names and values are escaped
 * before they are joined, so a bare '=' or '&' in an encoded body is a separator. Decoding several
 * fields splits at '&' and puts each part through the decoder for one.
 */
#include "protocol/escaping.h"

namespace tollundra {
namespace {

bool isWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

QByteArray escape(const QByteArray& bytes) {
    constexpr char kHexDigits[] = "0123456789abcdef";
    QByteArray escaped;
    escaped.reserve(bytes.size());
    for (const char c : bytes) {
        // Unsigned, because a negative char would index outside the digits. "é" is the bytes C3 A9
        // and becomes "%c3%a9".
        const auto byte = static_cast<unsigned char>(c);
        if (isWordByte(c)) {
            escaped.append(c);
        } else {
            escaped.append('%').append(kHexDigits[byte / 16]).append(kHexDigits[byte % 16]);
        }
    }
    return escaped;
}

// The plus signs go first, so that one written as "%2B" survives.
QByteArray unescapeFormText(QByteArray text) { return QByteArray::fromPercentEncoding(text.replace('+', ' ')); }

}  // namespace

QString urlEscape(const QString& text) { return QString::fromLatin1(escape(text.toUtf8())); }

QString urlUnescape(const QString& text) { return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8())); }

QByteArray encodeForm(const FormField& field) { return escape(field.name.toUtf8()) + '=' + escape(field.value); }

std::optional<FormField> decodeForm(const QByteArray& body) {
    const qsizetype equals = body.indexOf('=');
    // Refuses a missing '=' and an empty name alike. Only the first '=' separates: "a=b=c" gives
    // "a" and "b=c".
    if (equals <= 0 || body.contains('&')) return std::nullopt;
    return FormField{QString::fromUtf8(unescapeFormText(body.left(equals))), unescapeFormText(body.mid(equals + 1))};
}

QByteArray encodeFormFields(const QList<FormField>& fields) {
    QByteArrayList encoded;
    for (const FormField& field : fields) encoded.append(encodeForm(field));
    return encoded.join('&');
}

std::optional<QMap<QString, QByteArray>> decodeFormFields(const QByteArray& body) {
    QMap<QString, QByteArray> fields;
    // An empty body is one empty part, and is refused.
    for (const QByteArray& part : body.split('&')) {
        const auto field = decodeForm(part);
        if (!field || fields.contains(field->name)) return std::nullopt;
        fields.insert(field->name, field->value);
    }
    return fields;
}

}  // namespace tollundra
