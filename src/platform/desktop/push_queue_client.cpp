/*
 * Fetches queued pushes and remembers which were handled, with a lock file to decide which process
 * may do so. The order is takeTurn(), fetchRequest(), receive(), then handled() for each push,
 * whose ids the next fetchRequest() names. The record file mirrors handled_, so that another
 * process can carry on from it.
 */
#include "platform/desktop/push_queue_client.h"

#include <QFile>

#include "platform/desktop/secrets.h"
#include "protocol/constants.h"
#include "protocol/escaping.h"
#include "protocol/json.h"

namespace tollundra {
namespace {

std::optional<FetchedPush> parseFetched(const QJsonObject& object) {
    const auto id = json::optionalInteger(object["id"]);
    const auto notification = parsePushNotification(object);
    if (!id || !notification) return std::nullopt;
    return FetchedPush{*id, *notification};
}

QList<qint64> idsIn(const QString& path) {
    QFile file(path);
    QList<qint64> ids;
    if (!file.open(QIODevice::ReadOnly)) return ids;
    // Words that are no positive number are skipped: "12, x,0,7" gives 12 and 7, and an empty file
    // gives no ids.
    for (const QByteArray& word : file.readAll().split(',')) {
        bool isNumber = false;
        const qint64 id = word.trimmed().toLongLong(&isNumber);
        if (isNumber && id > 0) ids.append(id);
    }
    return ids;
}

}  // namespace

QString pushTokenIn(const QString& dataDir) { return secretAt(dataDir + "/push-token"); }

// handled_ is read from recordPath_, so it must stay declared after it.
PushQueueClient::PushQueueClient(const QString& dataDir, QString token, QString identifier)
    : lockPath_(dataDir + "/push.lock"),
      recordPath_(dataDir + "/pushes-shown"),
      token_(std::move(token)),
      identifier_(std::move(identifier)),
      handled_(idsIn(recordPath_)) {}

bool PushQueueClient::takeTurn() {
    // A turn already held is kept without reading the record again, since handled_ is then the
    // newer of the two.
    if (turn_) return true;
    turn_.emplace(lockPath_);
    if (turn_->tryTake()) {
        handled_ = idsIn(recordPath_);  // The other may have shown some since.
        return true;
    }
    // An engaged turn_ means that the lock is held. Left in place after a failed try, it would
    // make the next call return true.
    turn_.reset();
    return false;
}

void PushQueueClient::letGo() { turn_.reset(); }

HttpRequest PushQueueClient::fetchRequest(const QString& site) const {
    QByteArrayList ids;
    for (const qint64 id : handled_) ids.append(QByteArray::number(id));
    return {.url = site + kPushFetchPath,
            .method = HttpMethod::Post,
            .body = encodeFormFields(
                {{"token", token_.toUtf8()}, {"identifier", identifier_.toUtf8()}, {"handled", ids.join(',')}})};
}

std::optional<std::vector<FetchedPush>> PushQueueClient::receive(const HttpReply& reply) {
    const auto queued = reply.isOk() ? json::parseArray(reply.body) : std::nullopt;
    // After a failure handled_ stays as it was, so the next request names the same ids again.
    if (!queued) return std::nullopt;
    // These are taken to be the ids that the request named. An id added between fetchRequest() and
    // this point would be dropped without having been named.
    handled_.clear();
    save();
    return json::list(*queued, parseFetched);
}

void PushQueueClient::handled(qint64 id) {
    handled_.append(id);
    save();
}

void PushQueueClient::save() const {
    QByteArrayList ids;
    for (const qint64 id : handled_) ids.append(QByteArray::number(id));
    writePrivateFile(recordPath_, ids.join(','));
}

}  // namespace tollundra
