#include "server/http/message.h"

#include "protocol/escaping.h"
#include "protocol/json.h"

namespace tollundra::server {
namespace {

constexpr char kJsonType[] = "application/json";

const char* typeOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG")) return "image/png";
    if (bytes.startsWith("\xff\xd8\xff")) return "image/jpeg";
    if (bytes.left(14).toLower() == "<!doctype html") return "text/html; charset=utf-8";
    return "application/octet-stream";
}

}  // namespace

QString normalizedPath(const QString& escapedPath) {
    return urlUnescape(escapedPath).split('/', Qt::SkipEmptyParts).join('/');
}

Reply::Reply(const QJsonObject& object) : Reply(json::serialize(object), kJsonType) {}

Reply::Reply(const QJsonArray& array) : Reply(json::serialize(array), kJsonType) {}

Reply Reply::file(QByteArray bytes) {
    const char* type = typeOf(bytes);
    return {std::move(bytes), type};
}

}  // namespace tollundra::server
