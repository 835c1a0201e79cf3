// Stands in for the phone's push service. The app polls with its token and its identifier, and names the pushes that it
// has shown since, which only then leave the queue.
#include "protocol/constants.h"
#include "protocol/escaping.h"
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

Reply fetchPushes(const Visit& visit) {
    const auto form = decodeFormFields(visit.request.body);
    if (!form || !form->contains("token")) throw Refusal(Status::BadRequest, "the body must be a form with a token");
    const QString token = QString::fromUtf8(form->value("token"));
    admitPushToken(visit, token, deviceHash(QString::fromUtf8(form->value("identifier"))), TokenUse::Write);

    QJsonArray pushes;
    for (const auto& [id, push] : queuedPushes(visit, token, handledIn(form->value("handled")))) {
        pushes.append(QJsonObject{{"id", id}, {"alert", push.alert}, {"custom", push.custom}});
    }
    return pushes;
}

}  // namespace

Subject pushQueueSubject() { return {.routes = {{Method::Post, kPushFetchPath, fetchPushes}}}; }

}  // namespace tollundra::server
