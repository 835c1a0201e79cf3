/*
 * Makes replies from JSON or file bytes with a matching content type, and brings request paths to
 * one form.
 */
#include "server/http/message.h"

#include "protocol/escaping.h"
#include "protocol/json.h"
#include "server/storage/images.h"

namespace tollundra::server {
namespace {

constexpr char kJsonType[] = "application/json";

QByteArray typeOf(const QByteArray& bytes) {
    if (const QByteArray format = imageFormatOf(bytes); !format.isEmpty()) return "image/" + format;
    // Just the first 14 bytes count, so a page with anything before its doctype goes out as plain
    // bytes.
    if (bytes.left(14).toLower() == "<!doctype html") return "text/html; charset=utf-8";
    return "application/octet-stream";
}

}  // namespace

QString normalizedPath(const QString& escapedPath) {
    // Decoding comes before splitting, so an escaped slash separates too: "/a%2Fb//c/" becomes
    // "a/b/c".
    return urlUnescape(escapedPath).split('/', Qt::SkipEmptyParts).join('/');
}

Reply::Reply(const QJsonObject& object) : Reply(json::serialize(object), kJsonType) {}

Reply::Reply(const QJsonArray& array) : Reply(json::serialize(array), kJsonType) {}

Reply Reply::file(QByteArray bytes) {
    // Read before the bytes are moved away.
    QByteArray type = typeOf(bytes);
    return {std::move(bytes), std::move(type)};
}

}  // namespace tollundra::server
