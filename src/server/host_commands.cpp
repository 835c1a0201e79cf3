#include "server/host_commands.h"

#include "server/failures.h"
#include "server/model/posting.h"

namespace tollundra::server {
namespace {

QString appointModerator(const Context& context, const QString& usertag) {
    const User user = found(findUserByUsertag(context, usertag.startsWith('@') ? usertag.mid(1) : usertag), "usertag");
    makeModerator(context, user);
    return user.nickname + " is a moderator";
}

Upload finishedUpload(const Context& context, const QString& id) {
    Upload upload = found(findUpload(context, id.toLongLong()), "upload");
    if (upload.status != UploadStatus::Pending && !upload.isPublished()) {
        throw Fault("that upload is unfinished, reported or deleted");
    }
    return upload;
}

}  // namespace

QString runHostCommand(const Context& context, const QStringList& words) {
    const QString command = words.size() == 2 ? words.first() : QString();
    if (command == "moderator") return appointModerator(context, words.last());
    if (command == "approve") {
        approveUpload(context, finishedUpload(context, words.last()));
        return QString("upload %1 is approved").arg(words.last());
    }
    if (command == "feature") {
        featureUpload(context, finishedUpload(context, words.last()));
        return QString("upload %1 is featured").arg(words.last());
    }
    throw Fault("the commands are: moderator USERTAG, approve ID, feature ID");
}

}  // namespace tollundra::server
