// Stands in for the phone's push service. The app polls with its token and its identifier, and names the pushes that it
// has shown since, which only then leave the queue.
#include "protocol/constants.h"
#include "protocol/escaping.h"
#include "server/dispatch/later.h"
#include "server/dispatch/subject.h"
#include "server/model/identity.h"
#include "server/model/push.h"

namespace tollundra::server {
namespace {

// More than a queue holds.
constexpr qsizetype kMostHandled = 100;

QList<qint64> handledIn(const QByteArray& field) {
    QList<qint64> ids;
    const QByteArrayList words = field.isEmpty() ? QByteArrayList() : field.split(',');
    if (words.size() > kMostHandled) throw Refusal(Status::BadRequest, "too many handled pushes");
    for (const QByteArray& word : words) {
        bool isNumber = false;
        ids.append(word.toLongLong(&isNumber));
        if (!isNumber || ids.last() <= 0) throw Refusal(Status::BadRequest, "handled holds push ids, split by commas");
    }
    return ids;
}

QJsonArray queueReply(const Context& context, const QString& token, const QList<qint64>& handled) {
    QJsonArray pushes;
    for (const auto& [id, push] : queuedPushes(context, token, handled)) {
        pushes.append(QJsonObject{{"id", id}, {"alert", push.alert}, {"custom", push.custom}});
    }
    return pushes;
}

// Most fetches come from a device that registered its token long ago and has shown nothing since: these only read. The
// others take the queue from the writer, which looks at the token again.
Reply fetchPushes(const Visit& visit) {
    const auto form = decodeFormFields(visit.request.body);
    if (!form || !form->contains("token")) throw Refusal(Status::BadRequest, "the body must be a form with a token");
    const QString token = QString::fromUtf8(form->value("token"));
    const QString device = deviceHash(QString::fromUtf8(form->value("identifier")));
    admitPushToken(visit, token, device, TokenUse::Read);
    const QList<qint64> handled = handledIn(form->value("handled"));

    if (handled.isEmpty() && isOwnToken(visit, token, device)) return queueReply(visit, token, {});
    return transactLater(Kind::Write, [token, device, handled](const Serving& serving) {
        admitPushToken(serving, token, device, TokenUse::Write);
        return Reply(queueReply(serving, token, handled));
    });
}

}  // namespace

Subject pushQueueSubject() {
    return {.routes = {{.method = Method::Post, .pattern = kPushFetchPath, .handle = fetchPushes, .kind = Kind::Read}}};
}

}  // namespace tollundra::server
