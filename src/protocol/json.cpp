/*
 * Reads JSON leniently. The optional readers convert between texts, numbers and flags where the
 * meaning is clear, and give nothing otherwise; the plain ones add a fallback to them. Parsing
 * distinguishes objects from arrays, and serialising writes the compact form.
 */
#include "protocol/json.h"

#include <QJsonDocument>
#include <algorithm>
#include <cmath>

namespace tollundra::json {

std::optional<QJsonObject> parseObject(const QByteArray& text) {
    const auto document = QJsonDocument::fromJson(text);
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

std::optional<QJsonArray> parseArray(const QByteArray& text) {
    const auto document = QJsonDocument::fromJson(text);
    return document.isArray() ? std::optional(document.array()) : std::nullopt;
}

// Has three outcomes: the value, nothing for a broken object or array, and Undefined for text that
// opens with neither bracket, such as "done" or an empty one.
std::optional<QJsonValue> read(const QByteArray& text) {
    const auto document = QJsonDocument::fromJson(text);
    if (document.isObject()) return document.object();
    if (document.isArray()) return document.array();
    const QByteArray opening = text.trimmed().left(1);
    if (opening == "{" || opening == "[") return std::nullopt;
    return QJsonValue(QJsonValue::Undefined);
}

QByteArray serialize(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

QByteArray serialize(const QJsonArray& array) { return QJsonDocument(array).toJson(QJsonDocument::Compact); }

std::optional<QString> optionalText(const QJsonValue& value) {
    if (value.isString()) return value.toString();
    if (value.isDouble()) return value.toVariant().toString();
    return std::nullopt;
}

std::optional<double> optionalNumber(const QJsonValue& value) {
    if (value.isDouble()) return value.toDouble();
    bool isNumber = false;
    const double number = value.toString().toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<qint64> optionalInteger(const QJsonValue& value) {
    // By way of its text first: a double holds only 53 bits.
    bool isWhole = false;
    // So "9007199254740993" stays exact, where a double would give ...992.
    const qint64 whole = text(value).toLongLong(&isWhole);
    if (isWhole) return whole;

    const auto number = optionalNumber(value);
    // From 2^63 on the cast would be undefined. Below that it drops the fraction: "2.9" gives 2,
    // and "1e3" gives 1000.
    if (!number || std::abs(*number) >= 0x1p63) return std::nullopt;
    return static_cast<qint64>(*number);
}

// Words are matched exactly, in lower case. After them any number counts, also one in a string:
// "0" is false, "2" is true, and "Yes" gives nothing.
std::optional<bool> optionalFlag(const QJsonValue& value) {
    if (value.isBool()) return value.toBool();
    const QString word = value.toString();
    if (word == "yes" || word == "true") return true;
    if (word == "no" || word == "false") return false;
    if (const auto number = optionalNumber(value)) return *number != 0;
    return std::nullopt;
}

QString text(const QJsonValue& value, const QString& fallback) { return optionalText(value).value_or(fallback); }

double number(const QJsonValue& value, double fallback) { return optionalNumber(value).value_or(fallback); }

qint64 integer(const QJsonValue& value, qint64 fallback) { return optionalInteger(value).value_or(fallback); }

int count(const QJsonValue& value, int fallback) {
    constexpr qint64 kMost = 1'000'000'000;  // Leaves an int room for counting on from there.
    // The fallback is clamped as well. A value of 5000000000 gives 1000000000.
    return static_cast<int>(std::clamp(integer(value, fallback), -kMost, kMost));
}

bool flag(const QJsonValue& value, bool fallback) { return optionalFlag(value).value_or(fallback); }

// Anything but an array gives an empty list. Unreadable elements are dropped, so positions can
// shift: ["a", null, 3] becomes "a", "3".
QStringList texts(const QJsonValue& value) {
    const QJsonArray array = value.toArray();
    QStringList result;
    for (const auto& element : array) {
        if (const auto item = optionalText(element)) result.append(*item);
    }
    return result;
}

}  // namespace tollundra::json
