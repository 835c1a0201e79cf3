// Shrinks an oversized photo by way of the image host, behind a notice.
#pragma once

#include "core/alerts/alerts.h"
#include "platform/files.h"

namespace tollundra::uploads {

class PhotoShrinker : Lifetime {
public:
    // Replaces the file by a smaller copy. On a failure it calls giveUp() in place of `onShrunk`.
    void shrink(const File& photo, Callback<void()> onShrunk);

    // Deletes the file and tells the user.
    void giveUp(const File& photo);

private:
    void fetchCopy(const QString& link, const QString& deleteHash, const File& photo, Callback<void()> onShrunk);
    void announce(const QString& message);

    ProgressAlert notice_;
};

}  // namespace tollundra::uploads
