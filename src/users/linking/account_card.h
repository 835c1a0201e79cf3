// A card that shows under which name the user is known on an outside service.
#pragma once

#include "platform/display/group.h"
#include "platform/display/text.h"

namespace tollundra::users {

// Its origin is its top-left corner.
class AccountCard : public Group {
public:
    static constexpr QSizeF kSize{281, 94};

    AccountCard(const QString& images, Callback<void()> onRelease);

    // A control that shows whenever the card holds a name.
    void addUnlink(const QString& label, Callback<void()> onUnlink);
    // Until the next name is set.
    void showWaiting();
    void setName(const QString& name);

private:
    Ref<Text> name_;
    Ref<Group> unlink_;
    Ref<DisplayObject> spinner_;
};

}  // namespace tollundra::users
