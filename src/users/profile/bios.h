// What a user says about themselves on their profile. A moderator can report it, which clears it.
#pragma once

#include "framework/panels/typed_confirmation.h"
#include "platform/native/hold.h"
#include "users/profile/shown_user.h"

namespace tollundra::users {

// Its origin is its top-left corner. An empty one has no height.
class Bios : public Group {
public:
    // The moderator's confirmation goes into `overlays`.
    Bios(ShownUser user, Group& overlays, Callback<void()> onCleared);

private:
    void offerReport();
    void report();
    void clear();

    ShownUser user_;
    Group& overlays_;
    Callback<void()> onCleared_;
    Ref<TypedConfirmation> confirmation_;
    Hold busy_;
};

}  // namespace tollundra::users
