// The two ways in which the server says no.
#pragma once

#include <QString>
#include <cerrno>
#include <stdexcept>

namespace tollundra::server {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    LengthRequired = 411,
    TooLarge = 413,
    TooManyRequests = 429,
    InternalError = 500,
    Unavailable = 503,
    InsufficientStorage = 507,
};

// Ends a request with its status, 4xx but for a full disk's 507 and the 503 of a server that holds all the bodies or
// pictures it takes, and undoes its transaction. The reason is sent and logged, so it never quotes the request.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const QString& reason) : std::runtime_error(reason.toStdString()), status_(status) {}

    Status status() const { return status_; }

private:
    Status status_;
};

// Something only the host can put right, such as a broken file or a port in use, said in one line.
class Fault : public std::runtime_error {
public:
    explicit Fault(const QString& line) : std::runtime_error(line.toStdString()) {}
};

// A write that found no room: the disk, or the host's share of it, is full. The request is answered 507.
class DiskFull : public Fault {
public:
    using Fault::Fault;
};

// Whether a failed system call's `errno` says that there is no room. A file larger than the host allows is as good as
// a full disk.
inline bool isNoRoom(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// The value of a look-up, or a 404 saying that there is no such `what`.
template <typename Optional>
auto found(Optional lookup, const char* what) {
    if (!lookup) throw Refusal(Status::NotFound, QString("no such %1").arg(what));
    return *std::move(lookup);
}

}  // namespace tollundra::server
