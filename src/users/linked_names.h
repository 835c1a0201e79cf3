// A user's names on outside game services. One that is not linked is empty.
#pragma once

#include "core/network/request.h"

namespace tollundra::users {

struct LinkedNames {
    QString xbox;
    QString mojang;
    QString psn;
    QString gamecenter;
};

namespace api {

// A reply of the wrong shape is passed over without an alert.
void getLinkedUsernames(Owner owner, const QString& udid, OnReply<LinkedNames> done);

}  // namespace api
}  // namespace tollundra::users
