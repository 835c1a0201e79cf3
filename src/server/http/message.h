// A request as it arrived and the reply to it.
#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <memory>

#include "server/failures.h"

namespace tollundra::server {

struct Later;

enum class Method { Get, Post, Delete, Other };

struct Request {
    // "" when absent. The letter case of `name` does not matter.
    QString header(const QString& name) const { return headers.value(name.toLower()); }

    Method method = Method::Get;
    // As normalizedPath() gives it.
    QString path;
    QHash<QString, QString> query;
    QHash<QString, QString> headers;
    QByteArray body;
    // Whom it counts as where a bound is per client, as clientOf() gives it (server/http/socket.h).
    QByteArray client;
};

// Percent-decoded, without empty segments and so without a slash at either end.
QString normalizedPath(const QString& escapedPath);

// A handler returns a word, a number or JSON as it stands; `{}` is an empty reply.
struct Reply {
    Reply() = default;
    Reply(const char* word) : body(word) {}
    Reply(const QString& text) : body(text.toUtf8()) {}
    Reply(qint64 number) : body(QByteArray::number(number)) {}
    Reply(const QJsonObject& object);
    Reply(const QJsonArray& array);
    Reply(const Refusal& refusal) : body(refusal.what()), status(refusal.status()) {}
    Reply(QByteArray bytes, QByteArray contentType) : body(std::move(bytes)), type(std::move(contentType)) {}

    // Typed by its content, since a picture's name does not tell its format.
    static Reply file(QByteArray bytes);

    QByteArray body;
    QByteArray type = "text/plain; charset=utf-8";
    Status status = Status::Ok;
    // Set on a reply that is still to come (server/dispatch/later.h).
    std::shared_ptr<const Later> later;
};

}  // namespace tollundra::server
