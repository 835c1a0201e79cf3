// The world types of a seed side by side, of which at most one is selected.
#pragma once

#include "framework/pictures/picture_source.h"
#include "framework/widgets/scroll_view.h"
#include "uploads/posting/upload_target.h"

namespace tollundra::uploads {

// World types count from 1, and 0 is none.
class WorldTypeStrip : public ScrollView {
public:
    static constexpr double kHeight = 50;

    // `onChanged` hears only the user's changes.
    WorldTypeStrip(double top, const UploadTarget& target, Callback<void(int)> onChanged);

    int selected() const { return selected_; }
    void select(int number);

private:
    void addOption(const WorldType& type, const QString& iconAddress);
    void listenTo(Group& option, int number);
    void showPressed(int number, bool pressed);

    Callback<void(int)> onChanged_;
    std::vector<std::unique_ptr<PictureSource>> icons_;
    std::vector<Ref<Rect>> squares_;
    int selected_ = 0;
};

}  // namespace tollundra::uploads
