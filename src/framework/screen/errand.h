// Navigation that comes from outside the screens: from a link, a notification or a change of user.
#pragma once

#include "platform/display/group.h"
#include "platform/native/activity_indicator.h"

namespace tollundra {

// False from the launch until a screen has begun to come in.
bool hasFirstScreen();
// Opens the upload list, unless there is a screen already.
void ensureFirstScreen();
// Leaves whatever is showing for the upload list, with a new history.
void returnToUploadList();

// Finding out which screen to open, while the user waits behind the activity indicator. It owns the requests that this
// takes, and ends with the next navigation, its own or anybody's. It shows nothing: it lies on the stage to be owned.
class Errand : public Group {
public:
    // `work` runs once no screen change is under way, which would drop the errand's own.
    static void start(const std::function<void(Errand&)>& work);

    Errand();

    // Lets the user go on, with the upload list if there is no screen yet, although the errand may still succeed.
    void stopBlocking();
    // For an outcome that opens no screen.
    void end();

private:
    void willBeRemoved() override { indicator_.reset(); }

    Hold indicator_ = showActivityIndicator();
};

}  // namespace tollundra
