// A request's head as the library holds it: read into a Request, and refused where a proxy before the server could
// find the end of its body elsewhere, so that what the one takes for a body the other would take for a request.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string_view>

#include "server/failures.h"
#include "server/http/message.h"

struct MHD_Connection;

namespace tollundra::server {

// The most memory the library takes for each connection, its read buffer among it.
inline constexpr std::size_t kConnectionMemory = 32 << 10;

Method methodOf(std::string_view name);

// Its headers, its query and its client; no body yet.
Request requestOf(MHD_Connection* connection, const QString& path, Method method);

// The length that the request's body declares, as the library takes it; the largest there is for one beyond that.
qint64 declaredSize(const Request& request);

// A head whose framing could be read two ways. What follows it on the connection cannot be told apart from its body,
// so such a refusal also ends the connection.
std::optional<Refusal> framingRefusal(MHD_Connection* connection, const Request& request);

// For a length that the library itself refuses, before it has told of the request: not plain digits, or beyond
// 2^64 - 1.
std::optional<Refusal> lengthRefusal(std::string_view length);

}  // namespace tollundra::server
