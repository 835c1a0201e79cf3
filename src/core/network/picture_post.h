// Sending a picture file to the server: a raw body outside the request layer, so a failure shows no alert.
#pragma once

#include <optional>

#include "platform/files.h"
#include "platform/net/http.h"

namespace tollundra {

struct PicturePost {
    QString url;
    QString key;  // The setting that goes with `url`.
    File file;
    QMap<QString, QString> headers;  // Beside those that name the user and the file.
};

// `onDone` gets the reply's body, or nothing on a failure.
void postPicture(const Owner& owner, const PicturePost& post, std::function<void(std::optional<QByteArray>)> onDone);

}  // namespace tollundra
