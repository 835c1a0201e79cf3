// HTTP requests and downloads. Replies always come from the event loop, and never after their owner has gone. The
// transfer itself goes on without its owner: a vote still arrives, a picture is still cached.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <chrono>

#include "platform/files.h"
#include "platform/lifetime.h"

namespace tollundra {

enum class HttpMethod { Get, Post, Delete };

struct HttpRequest {
    QString url;
    HttpMethod method = HttpMethod::Get;
    QMap<QString, QString> headers;  // A body without a Content-Type is declared a URL-encoded form.
    QByteArray body;
    std::chrono::milliseconds timeout = std::chrono::seconds(90);  // The longest silence that is put up with.
    qint64 replyLimit = qint64{32} << 20;                          // A longer reply fails the request.
    bool inBackground = false;                                     // Lets other requests to the host go first.
};

struct HttpReply {
    int status = 0;  // 0 without a proper reply: a refused address, no connection, a time-out, too many bytes.
    QByteArray body;

    bool isOk() const { return status == 200; }
};

using ReplyHandler = std::function<void(const HttpReply&)>;
using UploadProgressHandler = std::function<void(qint64 sent, qint64 total)>;

void sendRequest(const Owner& owner, const HttpRequest& request, ReplyHandler onReply = {},
                 UploadProgressHandler onProgress = {});

// The target is replaced, in one step, only on status 200, so a file that exists is complete. Asking again for a
// download that is under way joins it.
void download(Owner owner, const QString& url, const File& target, std::function<void(bool succeeded)> onDone = {});

}  // namespace tollundra
