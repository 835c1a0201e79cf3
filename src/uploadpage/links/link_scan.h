// Finding the app's own links in a user's text, and telling what each one names.
#pragma once

#include <QStringList>

namespace tollundra::uploadpage {

// In the order of the text and as written there, repeats included.
QStringList findLinks(const QString& text);

struct LinkTarget {
    enum class Kind { Invalid, Upload, Video, User };

    Kind kind = Kind::Invalid;
    QString value;  // The upload's or the video's id, or the usertag.

    bool operator==(const LinkTarget&) const = default;
};

LinkTarget parseLink(const QString& link);

}  // namespace tollundra::uploadpage
