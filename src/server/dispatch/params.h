// The keys of a request, read by type. A key that is missing or of the wrong type refuses the request with 400.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <limits>

namespace tollundra::server {

class Params {
public:
    explicit Params(QJsonObject values) : values_(std::move(values)) {}

    // Refuses `payload` unless it is a JSON object.
    static Params parse(const QByteArray& payload);

    bool has(const char* key) const;

    // A number is taken as its text. `mostBytes` counts UTF-8.
    QString text(const char* key, qsizetype mostBytes = std::numeric_limits<qsizetype>::max()) const;
    QString textOr(const char* key, const QString& fallback = {}) const { return has(key) ? text(key) : fallback; }
    QString oneOf(const char* key, const QStringList& choices) const;

    // Numeric text is taken as its number.
    qint64 integer(const char* key, qint64 least = 0, qint64 most = std::numeric_limits<qint64>::max()) const;
    qint64 integerOr(const char* key, qint64 fallback) const { return has(key) ? integer(key) : fallback; }

    // A boolean, "yes" or "no".
    bool flag(const char* key) const;
    bool flagOr(const char* key, bool fallback) const { return has(key) ? flag(key) : fallback; }

    QJsonArray array(const char* key) const;
    QJsonObject object(const char* key) const;

    // What the app calls `udid`, "" when absent. It proves nothing: who is acting is Call::caller.
    QString player() const;

private:
    QJsonValue value(const char* key) const { return values_.value(QLatin1StringView(key)); }

    QJsonObject values_;
};

}  // namespace tollundra::server
