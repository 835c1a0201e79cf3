#include "server/http/request_head.h"

#include <microhttpd.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>

#include "protocol/escaping.h"
#include "server/http/socket.h"

namespace tollundra::server {
namespace {

MHD_Result takeValue(void* closure, MHD_ValueKind kind, const char* key, const char* value) {
    auto& request = *static_cast<Request*>(closure);
    if (kind == MHD_HEADER_KIND) {
        request.headers.insert(QString(key).toLower(), value);
    } else {
        request.query.insert(urlUnescape(key), urlUnescape(value));
    }
    return MHD_YES;
}

// A name as RFC 9110 has it: letters, digits and a few marks, with no space or colon.
bool isToken(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
               std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

// This version of the library leaves a header's name and value where they came in its read buffer, with the name's
// end where its colon was, so that only spaces and tabs lie between the two. A line that continues the one before (an
// obsolete folding) it glues onto the name of that header, in memory of its own, so that "Content-Lengt: 3" and " h"
// make a length that a proxy before the server would not see: such a name lies after its value, or far from it, or
// with other bytes between.
MHD_Result checkName(void* closure, MHD_ValueKind /*kind*/, const char* key, const char* value) {
    const std::string_view name(key);
    const auto end = reinterpret_cast<std::uintptr_t>(key) + name.size();
    const auto start = reinterpret_cast<std::uintptr_t>(value);
    const bool isInPlace = start > end && start - end <= kConnectionMemory &&
                           std::all_of(key + name.size() + 1, value, [](char c) { return c == ' ' || c == '\t'; });
    if (isToken(name) && isInPlace) return MHD_YES;
    *static_cast<bool*>(closure) = false;
    return MHD_NO;
}

// A header that a proxy before the server could read otherwise, such as "Content-Length : 3", is refused: the two would
// find the end of the body in different places.
bool hasPlainHeaders(MHD_Connection* connection) {
    bool isPlain = true;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, checkName, &isPlain);
    return isPlain;
}

MHD_Result countLength(void* closure, MHD_ValueKind /*kind*/, const char* key, const char* /*value*/) {
    if (strcasecmp(key, "Content-Length") == 0) ++*static_cast<int*>(closure);
    return MHD_YES;
}

// A length that two readers of the request could take for different ones is refused. The library reads the body to the
// length declared, and takes no other than plain digits.
bool isDeclaredOnce(MHD_Connection* connection) {
    int count = 0;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, countLength, &count);
    return count <= 1;
}

// A body's length as the library reads it: plain digits, up to 2^64 - 1.
struct DeclaredLength {
    bool isPlainDigits = false;
    std::optional<std::uint64_t> value;  // Empty beyond 2^64 - 1.
};

DeclaredLength readLength(std::string_view text) {
    DeclaredLength length;
    length.isPlainDigits = !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    std::uint64_t value = 0;
    if (length.isPlainDigits && std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc()) {
        length.value = value;
    }
    return length;
}

}  // namespace

Method methodOf(std::string_view name) {
    if (name == "GET" || name == "HEAD") return Method::Get;
    if (name == "POST") return Method::Post;
    return name == "DELETE" ? Method::Delete : Method::Other;
}

Request requestOf(MHD_Connection* connection, const QString& path, Method method) {
    Request request;
    request.method = method;
    request.path = normalizedPath(path);
    request.client = clientOf(*MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr);
    MHD_get_connection_values(connection, MHD_HEADER_KIND, takeValue, &request);
    MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, takeValue, &request);
    return request;
}

qint64 declaredSize(const Request& request) {
    if (!request.headers.contains("content-length")) return 0;
    const std::optional<std::uint64_t> declared = readLength(request.header("Content-Length").toStdString()).value;
    return declared && *declared <= std::numeric_limits<qint64>::max() ? static_cast<qint64>(*declared)
                                                                       : std::numeric_limits<qint64>::max();
}

// A proxy before the server might read the body's end elsewhere, and pass on what the server would take for another
// request.
std::optional<Refusal> framingRefusal(MHD_Connection* connection, const Request& request) {
    if (!hasPlainHeaders(connection)) {
        return Refusal(Status::BadRequest, "each header must be a plain name and its value, on one line");
    }
    if (request.headers.contains("transfer-encoding")) {
        return request.headers.contains("content-length")
                   ? Refusal(Status::BadRequest, "the body's length must be declared one way")
                   : Refusal(Status::LengthRequired, "the body's length must be declared");
    }
    if (!isDeclaredOnce(connection)) return Refusal(Status::BadRequest, "the body's length must be declared once");
    return std::nullopt;
}

std::optional<Refusal> lengthRefusal(std::string_view text) {
    const DeclaredLength length = readLength(text);
    if (!length.isPlainDigits) return Refusal(Status::BadRequest, "the body's length must be plain digits");
    if (!length.value) return Refusal(Status::TooLarge, "body too large");
    return std::nullopt;
}

}  // namespace tollundra::server
