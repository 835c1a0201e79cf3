/*
 * Loads and saves the user's settings as a JSON object, encoded in one file. Reading undoes the
 * encoding, parses the object and turns it into AppData through fromJson(); saving runs the same
 * path backwards through toJson(). The object as read stays in `stored` and is the base of each
 * save. The live copy belongs to the core, and makeAppData() must fill it before it is used.
 */
#include "core/app_data.h"

#include "core/alerts/alerts.h"
#include "core/core.h"
#include "core/text/fillers.h"
#include "protocol/json.h"
#include "protocol/scrambling.h"

namespace tollundra {
namespace {

// Stands in the file for "no choice"; in memory that is an empty optional, and the two are
// converted on load and save.
constexpr char kNoDefaultPlatform[] = "~ChooseDefPlatform~";

File appDataFile() { return File::documents("appdata.bin"); }

QByteArray disguise(const QByteArray& text) { return addFillers(b64encode(text)); }
// Fillers were added after the base64 step, so they have to come out before decoding.
QByteArray undisguise(const QByteArray& disguised) { return b64decode(dropFillers(disguised)); }

std::vector<qint64> parseTimes(const QJsonValue& value) {
    std::vector<qint64> times;
    for (const auto& time : value.toArray()) times.push_back(json::integer(time));
    return times;
}

AppData::Downvote parseDownvote(const QJsonObject& entry) {
    return {json::integer(entry["time"]), json::integer(entry["commentid"])};
}

// Keeps the stored form: a JSON number becomes an integer, anything else goes through as text,
// which lastAnnouncementHandled() interprets later.
std::variant<QString, qint64> parseAnnouncementId(const QJsonValue& value) {
    if (value.isDouble()) return json::integer(value);
    return json::text(value);
}

std::variant<int, QString> parseBackground(const QJsonValue& value) {
    // Only text that does not read as a number is a file name; "3" is therefore taken as picture
    // 3, not as a file.
    if (value.isString() && !json::optionalNumber(value)) return value.toString();
    return json::count(value);
}

AppData fromJson(const QJsonObject& stored) {
    AppData data{.stored = stored};
    data.alerts = parseAnnouncementId(stored["alerts"]);
    data.hasRated = json::text(stored["hasRated"], data.hasRated);
    for (const QString& hint : stored["tutorials"].toObject().keys()) {
        // Only hints marked true are kept, so membership in the set alone means "shown".
        if (json::flag(stored["tutorials"][hint])) data.tutorials.insert(hint);
    }
    data.f_userinfo = {json::flag(stored["f_userinfo"]["active"]), json::text(stored["f_userinfo"]["nickname"])};
    data.background = parseBackground(stored["background"]);
    if (stored["defaultPlatform"] != kNoDefaultPlatform) {
        data.defaultPlatform = json::optionalText(stored["defaultPlatform"]);
    }
    if (stored["commentsSort"] == nameOf(CommentsSort::Newest)) data.commentsSort = CommentsSort::Newest;
    for (const QString& platform : stored["featuredBadge"].toObject().keys()) {
        data.featuredBadge[platform] = json::text(stored["featuredBadge"][platform]);
    }
    data.last_notif = json::integer(stored["last_notif"]);
    data.last_comment = json::integer(stored["last_comment"]);
    data.last_report = parseTimes(stored["last_report"]);
    data.last_uploads = parseTimes(stored["last_uploads"]);
    data.last_downvote = json::list(stored["last_downvote"], parseDownvote);
    return data;
}

QJsonArray toJson(const std::vector<qint64>& times) {
    QJsonArray array;
    for (const qint64 time : times) array.append(time);
    return array;
}

QJsonObject toJson(const AppData& data) {
    QJsonObject tutorials;
    for (const QString& hint : data.tutorials) tutorials[hint] = true;
    QJsonObject testUser{{"active", data.f_userinfo.active}};
    // The nickname is stored only while the test user is active.
    if (data.f_userinfo.active) testUser["nickname"] = data.f_userinfo.nickname;
    QJsonObject featured;
    for (const auto& [platform, time] : data.featuredBadge.asKeyValueRange()) featured[platform] = time;
    QJsonArray downvotes;
    for (const auto& vote : data.last_downvote) {
        downvotes.append(QJsonObject{{"time", vote.time}, {"commentid", vote.commentid}});
    }

    // Starting from the object as read carries unknown keys along; the known ones are then
    // overwritten. A new field needs a line both here and in fromJson(), or it is lost at the next
    // start.
    QJsonObject object = data.stored;
    object["alerts"] = std::visit([](const auto& id) { return QJsonValue(id); }, data.alerts);
    object["hasRated"] = data.hasRated;
    object["tutorials"] = tutorials;
    object["f_userinfo"] = testUser;
    object["background"] = std::visit([](const auto& choice) { return QJsonValue(choice); }, data.background);
    object["defaultPlatform"] = data.defaultPlatform.value_or(kNoDefaultPlatform);
    object["commentsSort"] = nameOf(data.commentsSort);
    if (!featured.isEmpty()) object["featuredBadge"] = featured;
    object["last_notif"] = data.last_notif;
    object["last_comment"] = data.last_comment;
    object["last_report"] = toJson(data.last_report);
    object["last_uploads"] = toJson(data.last_uploads);
    object["last_downvote"] = downvotes;
    object["watermarks"] = json::text(data.stored["watermarks"], "no");
    return object;
}

}  // namespace

QString nameOf(CommentsSort sort) { return sort == CommentsSort::Newest ? "Newest" : "Top rated"; }

std::optional<qint64> AppData::lastAnnouncementHandled() const {
    // A number is returned as it is. Text is parsed, so "42" gives 42 and text that is no integer
    // gives none.
    if (const qint64* id = std::get_if<qint64>(&alerts)) return *id;
    return json::optionalInteger(std::get<QString>(alerts));
}

AppData& appdata() { return Core::current().appdata; }

namespace creator {

void makeAppData() {
    const std::optional<AppData> stored = readAppData();
    // Moved away before anything is written, because the update below would otherwise overwrite
    // the unreadable file with defaults.
    if (!stored && appDataFile().exists()) appDataFile().moveTo(File::documents("appdata.broken"));
    appdata() = stored.value_or(AppData());
    // Writes only when the file lacks something or holds it in another form. A file without
    // "commentsSort", for example, gains "Top rated" here, while a complete one is left alone.
    if (toJson(appdata()) != appdata().stored) updateAppData();
}

std::optional<AppData> readAppData() {
    // A missing file reads as empty bytes, which do not parse, so it ends as nullopt like a
    // damaged one; makeAppData() tells the two apart by exists().
    const auto stored = json::parseObject(undisguise(appDataFile().read().value_or(QByteArray())));
    if (!stored) return std::nullopt;
    return fromJson(*stored);
}

bool updateAppData() {
    const bool isSaved = appDataFile().write(disguise(json::serialize(toJson(appdata()))));
    bool& isReported = Core::current().hasReportedUnsavedAppData;
    // Many small changes write the file; a device that stays full should not answer each with an alert.
    if (isSaved || isReported) {
        // A success clears the flag and a repeated failure keeps it. Fail, fail, save, fail thus
        // alerts on the first and the last failure.
        isReported = isReported && !isSaved;
        return isSaved;
    }
    isReported = true;
    showAlert("Oops!", "Your settings could not be saved. The device may be out of space.");
    return false;
}

}  // namespace creator
}  // namespace tollundra
