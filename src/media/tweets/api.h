// The tweets that the server relays.
#pragma once

#include "core/network/request.h"
#include "core/page_table.h"

namespace tollundra::media {

struct Tweet {
    struct Photo {
        QString id;
        QString shortLink;  // Stands for the photo in the text.
        QString address;
        std::optional<double> heightPerWidth;  // Empty when the service gave no size.
    };

    QString id;  // An unsigned 64-bit number.
    QString text;
    QString name;
    QString screenName;
    QString avatarAddress;
    std::optional<Photo> photo;
};

using TweetPage = RecordPage<Tweet>;

enum class TweetSort { Older, Newer };

// An id is empty until a tweet has given one.
struct TweetQuery {
    TweetSort sort = TweetSort::Older;
    QString start;        // Older tweets are those before this one, newest first.
    QString lastTweetID;  // Newer tweets are those after this one, oldest first.
    int pop = 0;
};

namespace api {

void getMojangTweets(const Owner& owner, const TweetQuery& query, OnReply<TweetPage> done);

}  // namespace api
}  // namespace tollundra::media
