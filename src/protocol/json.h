// Tolerant reading of JSON: numbers may arrive as text and flags as "yes" or "no".
//
//     const auto reply = json::parseObject(body);
//     if (!reply) return std::nullopt;
//     Page page{.uploads = json::list(reply->value("seeds"), parseUpload), .more =
//     json::flag(reply->value("loadMore"))};
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace tollundra::json {

std::optional<QJsonObject> parseObject(const QByteArray& text);
std::optional<QJsonArray> parseArray(const QByteArray& text);
// The JSON object or array that the text holds, or an undefined value for text of another kind, such as a bare word.
// Nothing when the text opens as a JSON object or array that the reader refuses: cut short, malformed, or nested
// deeper than it reads.
std::optional<QJsonValue> read(const QByteArray& text);

// Compact, on one line.
QByteArray serialize(const QJsonObject& object);
QByteArray serialize(const QJsonArray& array);

// A text, or a number written out.
std::optional<QString> optionalText(const QJsonValue& value);
// A finite number, or a text that reads as one.
std::optional<double> optionalNumber(const QJsonValue& value);
// As optionalNumber, without its fraction. All 64 bits survive.
std::optional<qint64> optionalInteger(const QJsonValue& value);
// A boolean, "yes", "no", "true", "false", or a number (0 is false).
std::optional<bool> optionalFlag(const QJsonValue& value);

QString text(const QJsonValue& value, const QString& fallback = {});
double number(const QJsonValue& value, double fallback = 0);
qint64 integer(const QJsonValue& value, qint64 fallback = 0);
// As integer, held to the range of an int.
int count(const QJsonValue& value, int fallback = 0);
bool flag(const QJsonValue& value, bool fallback = false);
// A count of the duration's own unit, such as the seconds of a setting; the fallback for none, or for one below
// `least`.
template <typename Duration>
Duration duration(const QJsonValue& value, Duration fallback, int least = 0) {
    const int units = count(value, -1);
    return units >= least ? Duration(units) : fallback;
}

// The texts of an array; other elements are left out.
QStringList texts(const QJsonValue& value);

inline QString yesNo(bool flag) { return flag ? QStringLiteral("yes") : QStringLiteral("no"); }

namespace detail {
template <typename T>
struct Unwrapped {
    using Type = T;
};
template <typename T>
struct Unwrapped<std::optional<T>> {
    using Type = T;
};
}  // namespace detail

// Maps the objects of an array through `parse`, which returns a T or an optional T. Elements that are no objects, and
// those that `parse` rejects, are left out.
template <typename Parse>
auto list(const QJsonValue& value, Parse&& parse) {
    using Item = typename detail::Unwrapped<std::invoke_result_t<Parse, const QJsonObject&>>::Type;
    const QJsonArray array = value.toArray();
    std::vector<Item> items;
    items.reserve(array.size());
    for (const auto& element : array) {
        if (!element.isObject()) continue;
        if (std::optional<Item> item = std::invoke(parse, element.toObject())) items.push_back(std::move(*item));
    }
    return items;
}

}  // namespace tollundra::json
