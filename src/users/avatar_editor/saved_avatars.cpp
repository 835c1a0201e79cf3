/*
 * Keeps the saved designs in one file, each code in base64 and closed by a full stop, a character
 * that base64 does not use. The codes "A" and "B" become "QQ==.Qg==." before the fillers go in;
 * reading undoes these steps in reverse.
 */
#include "users/avatar_editor/saved_avatars.h"

#include "core/text/fillers.h"
#include "core/text/formatting.h"
#include "platform/files.h"
#include "protocol/scrambling.h"

namespace tollundra::users {
namespace {

File savedAvatarsFile() { return File::documents("avatars.bin"); }

}  // namespace

QStringList readSavedAvatars() {
    const QString body = QString::fromLatin1(dropFillers(savedAvatarsFile().read().value_or(QByteArray())));
    QStringList codes;
    for (const QString& entry : creator::split(body, '.')) codes << QString::fromLatin1(b64decode(entry.toLatin1()));
    return codes;
}

bool writeSavedAvatars(const QStringList& codes) {
    QByteArray body;
    for (const QString& code : codes) body += b64encode(code.toLatin1()) + '.';
    return savedAvatarsFile().write(addFillers(body));
}

}  // namespace tollundra::users
