/*
 * Parses bare text and whole-number replies; white space around a number is cut off first.
 */
#include "core/network/replies.h"

namespace tollundra::reply {

std::optional<QString> text(const QByteArray& body) { return QString::fromUtf8(body); }

std::optional<qint64> integer(const QByteArray& body) {
    return json::optionalInteger(QString::fromUtf8(body.trimmed()));
}

}  // namespace tollundra::reply
