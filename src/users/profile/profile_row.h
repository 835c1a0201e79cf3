// A row under a profile's header: an icon, a label and perhaps a count.
#pragma once

#include "framework/screen/screen.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "users/profile/menu_entries.h"

namespace tollundra::users {

// Its origin is its top-left corner.
class ProfileRow : public Group {
public:
    static constexpr double kHeight = 40;

    ProfileRow(MenuEntry entry, Screen& screen);

    // Without its count among them, the row keeps its spinner.
    void show(const ProfileStats& stats);

private:
    void addLabels();
    void press(bool pressed);
    void setLit(bool lit);

    MenuEntry entry_;
    Rect& ground_;
    Ref<Text> label_;
    Ref<Text> countLine_;
    Ref<DisplayObject> spinner_;
    Handle lighting_;
};

}  // namespace tollundra::users
