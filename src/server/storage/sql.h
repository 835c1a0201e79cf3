// A statement with its bound values, and the rows it gives.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tollundra::server {

// The text can only be put together from literals, so nothing from a request can become SQL.
//
//     Sql query("SELECT id FROM uploads WHERE category = ?", category);
//     if (platform != "All") query.add("AND platform = ?", platform);
class Sql {
public:
    using Value = std::variant<std::nullptr_t, qint64, QString>;

    Sql() = default;

    template <std::size_t N, typename... Values>
    Sql(const char (&text)[N], const Values&... values) : text_(text), values_{toValue(values)...} {}

    // Appends a clause, after a blank, and then any further values.
    template <typename... Values>
    Sql& add(const Sql& clause, const Values&... values) {
        text_.append(1, ' ').append(clause.text_);
        values_.insert(values_.end(), clause.values_.begin(), clause.values_.end());
        return bind(values...);
    }

    template <typename... Values>
    Sql& bind(const Values&... values) {
        (values_.push_back(toValue(values)), ...);
        return *this;
    }

    const std::string& text() const { return text_; }
    const std::vector<Value>& values() const { return values_; }

private:
    static Value toValue(const QString& text) { return text; }
    static Value toValue(std::integral auto number) { return static_cast<qint64>(number); }
    template <typename T>
    static Value toValue(const std::optional<T>& value) {
        return value ? toValue(*value) : Value(nullptr);
    }

    std::string text_;
    std::vector<Value> values_;
};

// One row of a result, by column name. NULL reads as "", 0 or false.
class Row {
public:
    explicit Row(QJsonObject columns) : columns_(std::move(columns)) {}

    QString text(const char* column) const { return (*this)[column].toString(); }
    qint64 integer(const char* column) const { return (*this)[column].toInteger(); }
    bool flag(const char* column) const { return integer(column) != 0; }

    // Throws when the query has no such column.
    QJsonValue operator[](const char* column) const;

    // A query that names its columns like the keys of a reply needs no further mapping.
    const QJsonObject& json() const { return columns_; }

private:
    QJsonObject columns_;
};

using Rows = std::vector<Row>;

template <typename ToJson = decltype(&Row::json)>
QJsonArray jsonArray(const Rows& rows, ToJson toJson = &Row::json) {
    QJsonArray array;
    for (const Row& row : rows) array.append(std::invoke(toJson, row));
    return array;
}

}  // namespace tollundra::server
