/*
 * Takes an upload's row from creation to publication. createUpload() stores it, addUploadPicture()
 * records each picture and, once all are there, publishes the upload or sets it to pending, and
 * approveUpload() and featureUpload() carry it further. The status lives in the database, while an
 * Upload passed along keeps the one it was read with. publish() is the one place that announces an
 * upload to other players.
 */
#include "server/model/posting.h"

#include <QUuid>

#include "server/failures.h"
#include "server/model/notifications.h"

namespace tollundra::server {
namespace {

using namespace std::chrono_literals;

constexpr auto kTimeToFinish = 24h;

// Unguessable, since a picture's address is all that guards it. A picture's number is appended, hence the last letter.
QString newFilename() { return QUuid::createUuid().toString(QUuid::Id128) + 'p'; }

void announce(const Context& context, const Upload& upload) {
    const User owner = findUserById(context, upload.ownerId).value();
    const bool isForModerators = upload.place.category == kModeratorsSection;
    const Notification notification{
        isForModerators ? Topic::NewModeratorUpload : Topic::NewUploadByFollowed, "New Upload!",
        QString("%1 uploaded '%2'.").arg(owner.nickname, excerpt(upload.title)), opensUpload(upload.id)};
    // Uploads in the moderators' section go to the other moderators, the rest to those followers
    // whose follow has `notify` set.
    const Sql audience =
        isForModerators ? Sql("moderator AND id != ?", owner.id)
                        : Sql("id IN (SELECT follower_id FROM follows WHERE followed_id = ? AND notify)", owner.id);
    for (const User& user : findUsers(context, audience)) notify(context, user.id, notification);
}

void publish(const Context& context, const Upload& upload) {
    // The status comes first, so that the upload is approved before anybody is told of it.
    context.db.run("UPDATE uploads SET status = 'approved' WHERE id = ?", upload.id);
    announce(context, upload);
}

// `outcome` is a capitalised participle that serves twice: "Featured" gives "Upload Featured!" and
// "has been featured".
void tellOwner(const Context& context, const Upload& upload, const QString& outcome) {
    notify(context, upload.ownerId,
           {Topic::UploadApproved, QString("Upload %1!").arg(outcome),
            QString("Your upload '%1' has been %2.").arg(excerpt(upload.title), outcome.toLower()),
            opensUpload(upload.id)});
}

}  // namespace

Place requireSoundDraft(const Context& context, const User& owner, const UploadDraft& draft) {
    const auto place = context.content.settings().resolve(draft.place);
    if (!place) throw Refusal(Status::BadRequest, "no such section, platform or version");
    // Tests the resolved place, since the draft may name the section differently from the content
    // tree.
    if (place->category == kModeratorsSection) requireModerator(owner);
    // Completion is checked only when a picture arrives, so an upload without any would stay
    // unfinished until it is cleared away.
    if (draft.pictures < 1) throw Refusal(Status::BadRequest, "an upload needs a picture");
    return *place;
}

Upload createUpload(const Context& context, const User& owner, const UploadDraft& draft) {
    return createUpload(context, owner, draft, requireSoundDraft(context, owner, draft));
}

Upload createUpload(const Context& context, const User& owner, const UploadDraft& draft, const Place& place) {
    clearAbandonedUploads(context);
    // Sets no status and so relies on the column's default, which has to be 'unfinished' for
    // requirePictureSlot() to accept pictures.
    const qint64 id = context.db.insert(
        "INSERT INTO uploads (user_id, category, platform, version, title, description, port, world_type, filename, "
        "pictures, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        owner.id, place.category, place.platform, place.version, draft.title, draft.description, draft.port,
        draft.worldType, newFilename(), draft.pictures, context.now);
    return findUpload(context, id).value();
}

bool needsApproval(const Context& context, const Upload& upload) {
    return context.content.settings().holdUploadsForApproval && upload.place.category != kPrivateSection;
}

void requirePictureSlot(const Context& context, const Upload& upload, int number) {
    if (number < 1 || number > upload.pictures) throw Refusal(Status::BadRequest, "no such picture number");
    // Asks the database and not `upload.status`, which may have been read before the last picture
    // came.
    if (!context.db.exists("SELECT 1 FROM uploads WHERE id = ? AND status = 'unfinished'", upload.id)) {
        throw Refusal(Status::Conflict, "the upload is complete");
    }
}

void addUploadPicture(const Context& context, const Upload& upload, int number, const UploadPicture& picture) {
    requirePictureSlot(context, upload, number);
    storeUploadPicture(context, upload, number, picture);
    // Recorded only after storing, so a picture whose storing throws does not count. A number sent
    // twice counts once: of three pictures, 1, 1 and 3 make two, and the upload waits for 2.
    context.db.run("INSERT OR IGNORE INTO upload_pictures VALUES (?, ?)", upload.id, number);
    if (context.db.integer("SELECT count(*) FROM upload_pictures WHERE upload_id = ?", upload.id) < upload.pictures)
        return;

    if (needsApproval(context, upload)) {
        context.db.run("UPDATE uploads SET status = 'pending' WHERE id = ?", upload.id);
    } else {
        publish(context, upload);
    }
}

Upload postUpload(const Context& context, const User& owner, UploadDraft draft,
                  const std::vector<UploadPicture>& pictures) {
    // Overrides whatever count the draft carried, and must precede createUpload(), which checks
    // and stores it. An empty list is thus refused.
    draft.pictures = static_cast<int>(pictures.size());
    const Upload upload = createUpload(context, owner, draft);
    int number = 0;
    // Numbers start at 1, as requirePictureSlot() demands. The last round changes the status in
    // the database only, hence the fresh read below.
    for (const UploadPicture& picture : pictures) addUploadPicture(context, upload, ++number, picture);
    return findUpload(context, upload.id).value();
}

void approveUpload(const Context& context, const Upload& upload) {
    if (upload.status != UploadStatus::Pending) return;
    publish(context, upload);
    tellOwner(context, upload, "Approved");
}

void featureUpload(const Context& context, const Upload& upload) {
    // Featuring again neither renews `featured_at` nor tells the owner twice.
    if (upload.status == UploadStatus::Featured) return;
    // A pending upload has not been announced yet, so it is published on the way. Its owner hears
    // only of the featuring, not of an approval as well.
    if (upload.status == UploadStatus::Pending) publish(context, upload);
    context.db.run("UPDATE uploads SET status = 'featured', featured_at = ? WHERE id = ?", context.now, upload.id);
    tellOwner(context, upload, "Featured");
}

void clearAbandonedUploads(const Context& context) {
    const Sql abandoned("SELECT id FROM uploads WHERE status = 'unfinished' AND created_at < ?",
                        context.ago(kTimeToFinish));
    std::vector<Upload> uploads;
    for (const Row& row : context.db.rows(abandoned)) {
        // Read before its row is deleted, as findUpload() would no longer find it, and kept
        // because removeUploadPictures() needs the uploads afterwards.
        uploads.push_back(findUpload(context, row.integer("id")).value());
        context.db.run("DELETE FROM uploads WHERE id = ?", row.integer("id"));
    }
    removeUploadPictures(context, uploads);
}

}  // namespace tollundra::server
