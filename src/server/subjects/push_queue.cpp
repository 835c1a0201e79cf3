// Stands in for the phone's push service: the app polls with its token, and gets each push once.
#include "protocol/constants.h"
#include "protocol/escaping.h"
#include "server/dispatch/subject.h"
#include "server/model/push.h"

namespace tollundra::server {
namespace {

Reply fetchPushes(const Visit& visit) {
    const auto form = decodeForm(visit.request.body);
    if (!form || form->name != "token") throw Refusal(Status::BadRequest, "the body must be the form field token");

    QJsonArray pushes;
    for (const Push& push : takePushes(visit, QString::fromUtf8(form->value))) {
        pushes.append(QJsonObject{{"alert", push.alert}, {"custom", push.custom}});
    }
    return pushes;
}

}  // namespace

Subject pushQueueSubject() { return {.routes = {{Method::Post, kPushFetchPath, fetchPushes}}}; }

}  // namespace tollundra::server
