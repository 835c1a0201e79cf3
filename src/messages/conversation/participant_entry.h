// A participant's avatar and name in the strip, which the admin can drag upwards to kick them.
#pragma once

#include "core/records/user_summary.h"
#include "platform/display/group.h"

namespace tollundra::messages {

// Its origin is the middle of its top edge, and at home its y is 0.
class ParticipantEntry : public Group {
public:
    struct Options {
        bool isDraggable = false;
        Callback<void(const UserSummary&)> onTap;
        // It has been dragged out and has flown up, and stays there until it is sent home.
        Callback<void(ParticipantEntry&)> onThrownOut;
    };

    // Where the strip's entries have their picture's centre and their label's top.
    static constexpr double kPictureY = 15;
    static constexpr double kLabelY = 29;

    ParticipantEntry(UserSummary user, Options options);

    const UserSummary& user() const { return user_; }
    void setPresent(bool isPresent) { avatar_.setAlpha(isPresent ? 1 : 0.5); }
    void goHome();
    void dropIn();

private:
    void handleTouch(const Touch& touch);
    void follow(const Touch& touch);
    void letGo();

    UserSummary user_;
    Options options_;
    DisplayObject& avatar_;
    bool isDragged_ = false;
    Handle spring_;
};

}  // namespace tollundra::messages
