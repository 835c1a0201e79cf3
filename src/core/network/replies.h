// Parsers for creator::ask(), one for each shape that the server's replies take. Each gives nothing for another shape.
#pragma once

#include <map>

#include "protocol/json.h"

namespace tollundra::reply {

// The body as it came.
std::optional<QString> text(const QByteArray& body);

// A bare whole number.
std::optional<qint64> integer(const QByteArray& body);

// One of the given words: `reply::oneOf<bool>({{"Liked", true}, {"Unliked", false}})`.
template <class Meaning>
auto oneOf(std::map<QByteArray, Meaning> words) {
    return [words = std::move(words)](const QByteArray& body) -> std::optional<Meaning> {
        const auto found = words.find(body.trimmed());
        if (found == words.end()) return std::nullopt;
        return found->second;
    };
}

// The same, but takes any reply.
template <class Meaning>
auto wordOr(Meaning otherwise, std::map<QByteArray, Meaning> words) {
    return [otherwise, known = oneOf(std::move(words))](const QByteArray& body) {
        return std::optional<Meaning>(known(body).value_or(otherwise));
    };
}

// Whether the reply is this word.
inline auto says(const QByteArray& word) { return wordOr(false, {{word, true}}); }

// A JSON object. `parse` turns it into a value, or into an optional one if it can reject it.
template <class Parse>
auto object(Parse parse) {
    return [parse](const QByteArray& body) -> decltype(std::optional(parse(QJsonObject()))) {
        const auto parsed = json::parseObject(body);
        if (!parsed) return std::nullopt;
        return parse(*parsed);
    };
}

// For the actions that give a meaning to a reply that is no JSON, such as an empty one: `parse` gets the object or
// array, or else an undefined value, and cannot reject it. JSON that the reader refuses is still nothing.
template <class Parse>
auto jsonOrOther(Parse parse) {
    return [parse](const QByteArray& body) -> std::optional<decltype(parse(QJsonValue()))> {
        const auto value = json::read(body);
        if (!value) return std::nullopt;
        return parse(*value);
    };
}

// The same for an object: `parse` gets an empty one for any other reply.
template <class Parse>
auto objectOrEmpty(Parse parse) {
    return jsonOrOther([parse](const QJsonValue& value) { return parse(value.toObject()); });
}

// For the actions where any reply but an object, JSON that cannot be read included, changes nothing and shows
// nothing: `parse` turns the object into a value, and every other reply gives an empty one. See ifGiven().
template <class Parse>
auto objectIfAny(Parse parse) {
    return [parse](const QByteArray& body) {
        const auto parsed = json::parseObject(body);
        return std::make_optional(parsed ? std::optional(parse(*parsed)) : std::nullopt);
    };
}

// Passes on the value of a parser that gives an empty one for a reply that changes nothing, when there is one.
template <class Done>
auto ifGiven(Done done) {
    return [done = std::move(done)](const auto& value) {
        if (value) done(*value);
    };
}

// A JSON array of objects, read as json::list() does.
template <class Parse>
auto list(Parse parse) {
    return [parse](const QByteArray& body) -> std::optional<decltype(json::list({}, parse))> {
        const auto parsed = json::parseArray(body);
        if (!parsed) return std::nullopt;
        return json::list(*parsed, parse);
    };
}

// The same, but any other reply, JSON that cannot be read included, is an empty list.
template <class Parse>
auto listOrEmpty(Parse parse) {
    return [parse](const QByteArray& body) {
        return std::optional(json::list(json::parseArray(body).value_or(QJsonArray()), parse));
    };
}

// A JSON object that holds such an array under `key`.
template <class Parse>
auto listAt(const QString& key, Parse parse) {
    return object([key, parse](const QJsonObject& parsed) -> std::optional<decltype(json::list({}, parse))> {
        if (!parsed[key].isArray()) return std::nullopt;
        return json::list(parsed[key], parse);
    });
}

}  // namespace tollundra::reply
