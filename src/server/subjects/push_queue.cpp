// Stands in for the phone's push service: the app polls with its token and its identifier, and gets each push once.
#include "protocol/constants.h"
#include "protocol/escaping.h"
#include "server/dispatch/subject.h"
#include "server/model/identity.h"
#include "server/model/push.h"

namespace tollundra::server {
namespace {

Reply fetchPushes(const Visit& visit) {
    const auto form = decodeFormFields(visit.request.body);
    if (!form || !form->contains("token")) throw Refusal(Status::BadRequest, "the body must be a form with a token");
    const QString token = QString::fromUtf8(form->value("token"));
    admitPushToken(visit, token, deviceHash(QString::fromUtf8(form->value("identifier"))), TokenUse::Write);

    QJsonArray pushes;
    for (const Push& push : takePushes(visit, token)) {
        pushes.append(QJsonObject{{"alert", push.alert}, {"custom", push.custom}});
    }
    return pushes;
}

}  // namespace

Subject pushQueueSubject() { return {.routes = {{Method::Post, kPushFetchPath, fetchPushes}}}; }

}  // namespace tollundra::server
