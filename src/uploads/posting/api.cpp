/*
 * Builds the parameters of the upload window's requests and turns the raw replies into values.
 * `checkSeed` and `postUpload` put title and port through the same two helpers, so the check asks
 * about the title and port that the upload would send. `postUpload` yields the id that `postImage`
 * needs, so pictures can follow only once the upload has its id. For counts, ids and the page
 * after a picture, a reply that can't be read still reaches `done`, as an empty value.
 */
#include "uploads/posting/api.h"

#include "core/globals.h"
#include "core/network/picture_post.h"
#include "core/network/replies.h"
#include "core/text/profanity.h"
#include "platform/device/build_settings.h"
#include "platform/time/millis.h"
#include "protocol/constants.h"
#include "protocol/pictures.h"
#include "protocol/upload_form.h"

namespace tollundra::uploads::api {
namespace {

QString postedTitle(const UploadTarget& target, const FilledForm& form) {
    return target.isSeed() ? profanity::checkWord(form.title) : form.title;
}

// Undefined, which leaves the key out, for a port that is no number.
QJsonValue postedPort(const UploadTarget& target, const FilledForm& form) {
    if (!target.isServer()) return 0;
    // Surrounding blanks are dropped, so " 19132 " is sent as 19132. `toLongLong` would also take
    // "-5" or "+5", which the test of the first character turns away. An empty text fails to
    // parse, so `front` is never called on it.
    const QString digits = form.port.trimmed();
    bool fits = false;
    const qint64 port = digits.toLongLong(&fits);
    return fits && digits.front().isDigit() ? QJsonValue(port) : QJsonValue(QJsonValue::Undefined);
}

// Takes any reply, and leaves it to the caller what one that is no number means.
std::optional<std::optional<qint64>> maybeInteger(const QByteArray& body) {
    // A body that is no number gives a filled outer optional around an empty inner one.
    return std::make_optional(reply::integer(body));
}

std::optional<Duplicates> parseDuplicates(const QJsonObject& object) {
    auto page = parseListPage(object);
    if (!page) return std::nullopt;
    return Duplicates{std::move(*page), json::flag(object["isUp"], true)};
}

}  // namespace

void check_image_slots(const Owner& owner, OnReply<std::optional<int>> done) {
    creator::ask(owner, {"check_image_slots"}, maybeInteger, [done = std::move(done)](std::optional<qint64> count) {
        // An empty optional compares less than 1, so a reply that is no number, 0 and negative
        // counts all give an empty result. The cap comes before the cast, so a huge count can't
        // overflow the int.
        done(count >= 1 ? std::optional(static_cast<int>(std::min<qint64>(*count, kMostPictures))) : std::nullopt);
    });
}

void checkSeed(const Owner& owner, const UploadTarget& target, const FilledForm& form, OnReply<Duplicates> done,
               OnFailure failed) {
    QJsonObject params{{"category", target.category},
                       {"platform", target.platform},
                       {"version", form.entry->version},
                       {"worldType", form.worldType},
                       {"seed", postedTitle(target, form)}};
    params.insert("port", postedPort(target, form));
    creator::ask(owner, {"checkSeed", params}, reply::object(parseDuplicates), std::move(done), std::move(failed));
}

void postUpload(const Owner& owner, const UploadTarget& target, const FilledForm& form, int pictureCount,
                OnReply<std::optional<UploadId>> done, OnFailure failed) {
    using namespace upload_form;
    QJsonObject params{{kUser, globals().udid},
                       {kNickname, globals().nickname},
                       {kCategory, target.category},
                       {kPlatform, target.postedPlatform(*form.entry)},
                       {kVersion, target.postedVersion(*form.entry)},
                       {kTitle, postedTitle(target, form)},
                       {kDescription, form.description},
                       {kWorldType, form.worldType},
                       {kPictureCount, pictureCount}};
    params.insert(kPort, postedPort(target, form));
    creator::ask(owner, {"postUpload", params, {.timeout = 90s}}, maybeInteger, std::move(done), std::move(failed));
}

void postImage(const Owner& owner, UploadId upload, int number, const File& file, OnReply<ListPage> done,
               OnFailure failed) {
    const PicturePost post{.url = buildSettings().imageUploadUrl,
                           .key = buildSettings().imageUploadKey,
                           .file = file,
                           .headers = {{"FILEUPLOADID", QString::number(upload)},
                                       {"IMAGENR", QString::number(number)},
                                       {"appversion", QString::number(kBuildNumber)}}};
    postPicture(owner, post,
                [done = std::move(done), failed = std::move(failed)](const std::optional<QByteArray>& body) {
                    // Only a missing body counts as a failure, and exactly one of the two
                    // callbacks runs for each answer.
                    body ? done(reply::object(parseListPage)(*body).value_or(ListPage())) : failed();
                });
}

}  // namespace tollundra::uploads::api
