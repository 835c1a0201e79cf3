// Sending actions to the server. A feature's api.h makes one typed function of each:
//
//     void getFollowers(Owner owner, const QString& udid, OnReply<std::vector<UserSummary>> done, OnFailure failed) {
//         creator::ask(owner, {"getFollowers", {{"udid", udid}}}, reply::list(parseUserSummary), done, failed);
//     }
//
// A success is delivered only while the screen that asked is the current one. A failure (any status but 200, or a reply
// that does not parse) reaches its owner on any screen and shows its alert, unless the owner has gone: then nothing
// happens. A request with no owner always alerts of its failure. Nothing is retried.
#pragma once

#include <QJsonObject>
#include <QMap>
#include <chrono>
#include <optional>

#include "platform/lifetime.h"

namespace tollundra {

struct FailureMessage {
    QString header;
    QString text;
};

struct RequestOptions {
    enum class Type { Post, Get };  // A GET sends neither action nor parameters.

    bool dontCheckSession = false;  // Delivers a success after a screen change too.
    bool showErrorMsg = true;
    std::optional<FailureMessage> failmsg;  // in place of "Oops!"
    std::optional<std::chrono::seconds> timeout;

    QString nurl;  // in place of the server's script
    Type type = Type::Post;
    QMap<QString, QString> headers;
    bool hash = true;     // Scrambles the parameters.
    bool hashed = false;  // Unscrambles the reply.
};

// The device's `identifier` and the user's `udid` go along, unless `params` has keys of these names.
struct Request {
    QString action;
    QJsonObject params;
    RequestOptions options;

    // For outside services.
    static Request get(const QString& url, RequestOptions options = {});
};

template <class Result>
using OnReply = std::function<void(Result)>;
using OnFailure = std::function<void()>;

namespace creator {

// `accept` gets the reply's body, and returns false to make the request a failed one.
void network_request(Owner owner, const Request& request, std::function<bool(const QByteArray&)> accept,
                     OnFailure failed = {});

// `parse` takes the body and returns an optional; replies.h has the usual ones.
template <class Parse, class Result = typename std::invoke_result_t<Parse, const QByteArray&>::value_type>
void ask(Owner owner, const Request& request, Parse parse, std::type_identity_t<OnReply<Result>> success,
         OnFailure failed = {}) {
    auto accept = [parse = std::move(parse), success = std::move(success)](const QByteArray& body) {
        std::optional<Result> result = parse(body);
        if (!result) return false;
        if (success) success(std::move(*result));
        return true;
    };
    network_request(std::move(owner), request, std::move(accept), std::move(failed));
}

// For an action whose reply says nothing beyond its arrival.
void send(Owner owner, const Request& request, std::function<void()> success, OnFailure failed = {});
// For one that nobody waits for.
void send(const Request& request);

}  // namespace creator
}  // namespace tollundra
