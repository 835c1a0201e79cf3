// Fills the host's news, tweets and updates, unless the host has written some. Their pictures are those of the
// sample's seeds, so nothing more needs painting.
#include <QDateTime>

#include "protocol/json.h"
#include "scenery/scenery.h"
#include "server/model/bulletins.h"
#include "server/model/push.h"
#include "server/model/upload_pictures.h"
#include "server/sample/sample.h"
#include "server/storage/images.h"

namespace tollundra::server {
namespace {

constexpr int kSeedsOfTheWeek = 52;
constexpr int kSeedTips = 26;
constexpr quint64 kNewestTweetId = 625'000'000'000'000'000;
constexpr QSize kAvatarSize(128, 128);

// Composes the three lists and copies their pictures into the site's files as it goes. The lists
// share one rota of seeds, so each goes on where the last one stopped.
class Newsroom {
public:
    explicit Newsroom(Sample& sample) : sample_(sample), texts_(sample.read("news")) {
        std::ranges::copy_if(sample.uploads, std::back_inserter(seeds_), [](const Upload& upload) {
            return upload.place.category == "Seeds" && upload.isPublished();
        });
        // Turns the order of sample.uploads around, which has to be oldest first for seeds_ to
        // come out as declared.
        std::ranges::reverse(seeds_);
    }

    QJsonArray news() {
        QJsonArray items = texts_["news"].toArray();
        // Taken before the loop, because items grows inside it.
        const qsizetype written = items.size();
        QDate date = QDateTime::fromSecsSinceEpoch(sample_.context.now, Qt::UTC).date();
        for (qsizetype i = 0; i < written + kSeedsOfTheWeek; ++i) {
            const Upload& seed = nextSeed();
            if (i >= written) {
                items.append(QJsonObject{{"header", "Seed of the week: " + seed.title},
                                         {"img", true},
                                         {"text", about(seed, "seedOfTheWeek")}});
            }
            QJsonObject item = items[i].toObject();
            // The newest item gets the highest id: with 3 written items the ids run from 55 down
            // to 1. Id and date are set before the picture's path is derived from the item.
            item["id"] = written + kSeedsOfTheWeek - i;
            item["date"] = date.toString(Qt::ISODate);
            if (item["img"].toBool()) copyPicture(seed, newsPicturePath(item));
            items[i] = item;
            // Written items lie 1 to 4 days apart, the weekly ones after them 7 days.
            date = date.addDays(i < written ? -sample_.between(1, 4) : -7);
        }
        return items;
    }

    QJsonArray tweets() {
        QJsonArray tweets;
        const QJsonArray written = texts_["tweets"].toArray();
        for (const auto& tweet : written) appendTweet(tweets, tweet.toObject(), nextSeed());
        for (int i = 0; i < kSeedTips; ++i) {
            const Upload& seed = nextSeed();
            // A tip copies the first written tweet for its handle and other fields, so at least
            // one must be written. Tips 0, 3, 6 and so on carry a photo, 9 of the 26.
            QJsonObject tip = written.first().toObject();
            tip["text"] = about(seed, "seedTips");
            tip["photo"] = i % 3 == 0;
            appendTweet(tweets, tip, seed);
        }
        return tweets;
    }

    QJsonArray updates() {
        const QJsonArray written = texts_["updates"].toArray();
        QJsonArray updates;
        for (const auto& value : written) {
            QJsonObject update = value.toObject();
            // The list grows by one each turn, so 3 written updates are numbered 3, 2, 1.
            update["id"] = written.size() - updates.size();
            if (update.take("post").toBool()) update["article"] = texts_["updatePost"];
            copyPicture(nextSeed(), updatePicturePath(update));
            updates.append(update);
        }
        return updates;
    }

private:
    // Wraps around: with 10 seeds, the eleventh call returns the first again. The remainder needs
    // a divisor above zero, so the sample must hold at least one published seed.
    const Upload& nextSeed() { return seeds_.at(seedsUsed_++ % seeds_.size()); }

    void appendTweet(QJsonArray& tweets, QJsonObject tweet, const Upload& pictured) {
        // Ids count down from the newest. As text they keep all their digits, while a double is
        // exact only up to 2^53.
        const QString id = QString::number(kNewestTweetId - tweets.size());
        tweet["id"] = id;
        tweet["avatar"] = avatarOf(tweet["handle"].toString());
        if (tweet.take("photo").toBool()) {
            const QString path = "tweets/" + id + ".jpg";
            copyPicture(pictured, path);
            tweet["photo"] = QJsonObject{{"address", "<site>" + path}, {"w", 800}, {"h", 460}};
        }
        tweets.append(tweet);
    }

    QString about(const Upload& seed, const char* patterns) {
        // The result is used unchecked, so the seed's owner has to be among the players.
        const auto finder = std::ranges::find(sample_.players, seed.ownerId, &User::id);
        return sample_.pick(json::texts(texts_[patterns]))
            .replace("<title>", seed.title)
            .replace("<player>", finder->nickname);
    }

    void copyPicture(const Upload& seed, const QString& path) const {
        // Throws when the seed has no first picture.
        sample_.context.write(sample_.context.siteFiles, path,
                              sample_.context.pictures.read(uploadPictureFile(seed.filename + "1.jpg")).value());
    }

    QString avatarOf(const QString& handle) {
        const QString path = "tweets/" + handle + ".jpg";
        // A face is painted at the first use of a handle, with the number of handles so far as its
        // seed; appending first makes that start at 1.
        if (!handles_.contains(handle)) {
            handles_.append(handle);
            sample_.context.write(sample_.context.siteFiles, path,
                                  encodeImage(scenery::face(handles_.size()).scaled(kAvatarSize)));
        }
        return "<site>" + path;
    }

    Sample& sample_;
    const QJsonValue texts_;
    std::vector<Upload> seeds_;  // Newest first.
    size_t seedsUsed_ = 0;
    QStringList handles_;
};

}  // namespace

void addSampleNews(Sample& sample) {
    Content& content = sample.content;
    const auto isUnwritten = [&](const QString& file) { return content.file(file).toArray().isEmpty(); };
    Newsroom newsroom(sample);
    // A list is composed only when its file is empty, so one that the host has written uses up no
    // seeds.
    if (isUnwritten("news")) content.replace(sample.context.db, "news", newsroom.news());
    if (isUnwritten("tweets")) content.replace(sample.context.db, "tweets", newsroom.tweets());
    if (isUnwritten("updates")) content.replace(sample.context.db, "updates", newsroom.updates());

    // Announced while nobody listens, so that the sample's subscribers are not told of it all.
    announceNewBulletins(sample.context);
    for (const Topic topic : {Topic::News, Topic::Updates}) {
        // Both topics count down to sample-1, so with draws of 25 and 30 the devices sample-1 to
        // sample-25 get both.
        for (int devices = sample.between(20, 40); devices > 0; --devices) {
            setPushOn(sample.context, "sample-" + QString::number(devices), topic, true);
        }
    }
}

}  // namespace tollundra::server
