// The usertag under a profile's nickname: anyone can copy it, and a few chosen players can report it.
#pragma once

#include "platform/display/group.h"
#include "platform/native/hold.h"

namespace tollundra::users {

// Its origin is the middle of its left edge. It shows a spinner until it is given the usertag.
class UsertagLine : public Group {
public:
    explicit UsertagLine(QString udid);

    void show(const QString& usertag);

private:
    void offerReport();
    void report();

    QString udid_;
    Hold busy_;
};

}  // namespace tollundra::users
