// Made-up video channels, each with a series whose titles name what the pictures show.
#include <QDateTime>
#include <QRegularExpression>

#include "protocol/json.h"
#include "scenery/scenery.h"
#include "server/sample/sample.h"

namespace tollundra::server {
namespace {

constexpr int kHour = 3600;
constexpr int kHoursOfVideos = 90 * 24;
constexpr int kFirstBuilding = static_cast<int>(scenery::Feature::House);

// Begins with a letter, so that it never reads as the number of an upload.
QString makeId(Sample& sample) {
    const QString letters = "abcdefghjkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ";
    const QString characters = letters + "0123456789";
    QString id = sample.pick(letters);
    while (id.size() < 11) id += sample.pick(characters);
    return id;
}

// "<place>" and "<Place>" take the word as it is and with a capital.
QString filled(QString pattern, const QMap<QString, QString>& words) {
    const auto capitalized = [](const QString& word) { return word.left(1).toUpper() + word.mid(1); };
    for (const auto& [key, word] : words.asKeyValueRange()) {
        // With "desert" for "place" and 3 for "n", "<Place> tour <n>" becomes "Desert tour 3".
        pattern.replace('<' + key + '>', word).replace('<' + capitalized(key) + '>', capitalized(word));
    }
    return pattern;
}

QJsonObject makeVideo(Sample& sample, const QJsonValue& texts, const QJsonValue& series, int episode, UnixTime time) {
    const int biome = sample.between(0, scenery::kBiomeCount - 1);
    const bool isAboutBuilding = series["buildings"].toBool();
    // Series about buildings draw from House on; the others draw from all features, buildings
    // included.
    const int feature = sample.between(isAboutBuilding ? kFirstBuilding : 0, scenery::kFeatureCount - 1);
    const QMap<QString, QString> words{{"place", texts["places"][biome].toString()},
                                       {"thing", texts["things"][feature].toString()},
                                       {"n", QString::number(episode)}};
    // Multiplying two rolls gives 144 to 160000 views with many small values and few large ones,
    // unlike a single even roll.
    const int views = sample.between(12, 400) * sample.between(12, 400);
    // Braces evaluate left to right, so the order of these entries is also the order of the rolls.
    // "raters" is at least 1, as each video has a rating. "scene" packs two numbers into one:
    // divided by kFeatureCount it gives the biome, and the remainder is the feature.
    return {{"id", makeId(sample)},
            {"category", series["label"]},
            {"title", filled(sample.pick(json::texts(series["titles"])), words)},
            {"description", filled(series["description"].toString(), words) + "\n\n" + texts["closing"].toString()},
            {"published", QDateTime::fromSecsSinceEpoch(time, Qt::UTC).toString(Qt::ISODate)},
            {"seconds", sample.between(180, 1500)},
            {"views", views},
            {"favorites", views / sample.between(80, 300)},
            {"rating", sample.between(30, 50) / 10.0},
            {"raters", 1 + views / sample.between(30, 90)},
            {"scene", biome * scenery::kFeatureCount + feature}};
}

// Returns the channel's entry for channels.json.
QJsonObject addChannel(Sample& sample, const QJsonValue& texts, const QJsonValue& channel, QJsonArray& videos) {
    static const QRegularExpression kNoLetter("[^a-z]");
    // Keeps only the letters a to z, so "Cave Club 2" becomes "caveclub". The result ties the
    // videos to their channel and names its thumbnail.
    const QString channelname = channel["name"].toString().toLower().remove(kNoLetter);
    const int count = channel["videos"].toInt();
    // Spreads the videos over 90 days: 20 of them come 2160 / 20 = 108 hours apart. The count must
    // be between 1 and 2160, as 0 would divide by zero and more would leave no pause.
    const int pause = kHoursOfVideos / count * kHour;
    for (int age = 0; age < count; ++age) {
        // The random part is at most half a pause, so videos never change places and none lies in
        // the future.
        const UnixTime time = sample.context.now - qint64{age} * pause - sample.between(kHour / 4, pause / 2);
        // Age 0 is the newest video and gets the highest episode number; the oldest is episode 1.
        QJsonObject video = makeVideo(sample, texts, texts["series"][channel["series"].toInt()], count - age, time);
        video.insert("channelname", channelname);
        videos.append(video);
    }
    return {{"name", channel["name"]},
            {"channelname", channelname},
            {"about", channel["about"]},
            {"thumbnailurl", "<site>video/channels/" + channelname + ".jpg"},
            {"checked", false}};
}

}  // namespace

void addSampleVideos(Sample& sample) {
    Content& content = sample.content;
    // A host that already has videos keeps them, and its channels as well.
    if (!content.file("videos").toArray().isEmpty()) return;

    const QJsonValue texts = sample.read("videos");
    QJsonObject channels;
    QJsonArray videos;
    for (const char* list : {"partners", "others"}) {
        QJsonArray entries;
        // Both lists of channels add to the same `videos`.
        for (const QJsonValue channel : texts[list].toArray())
            entries.append(addChannel(sample, texts, channel, videos));
        channels.insert(list, entries);
    }
    QJsonArray categories;
    for (const QJsonValue series : texts["series"].toArray()) {
        // These labels are the ones makeVideo stores as "category", so each video's category is in
        // this list.
        categories.append(QJsonObject{{"label", series["label"]}, {"by", series["by"]}});
    }
    channels.insert("categories", categories);
    content.replace(sample.context.db, "channels", channels);
    content.replace(sample.context.db, "videos", videos);
}

}  // namespace tollundra::server
