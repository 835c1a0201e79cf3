// The top of the upload window: a column of slots, and a frame that shows the current one and fills it on a tap.
#pragma once

#include "framework/widgets/scroll_view.h"
#include "platform/device/photo_library.h"
#include "uploads/posting/images/image_slot.h"
#include "uploads/posting/images/photo_shrinker.h"

namespace tollundra {
class Button;
class Text;
}  // namespace tollundra

namespace tollundra::uploads {

class ImagesArea : public Group {
public:
    explicit ImagesArea(bool isForSkin);

    QRectF frame() const { return frame_.bounds(); }
    // In the order of their slots.
    std::vector<PickedPicture> pictures() const;

    // Frame and slots ignore taps for as long as `reason` lives.
    void lockWhile(Owner reason) { lock_ = std::move(reason); }

private:
    enum class Shrinking { Allowed, Done };

    void fetchSlots();
    void addSlots(int count);
    void makeCurrent(ImageSlot& slot);
    void put(ImageSlot& slot, std::optional<PickedPicture> picture);
    void showCurrent();

    void offerSources();
    void pick(ImageSlot& slot, PhotoSource source);
    void onImagePicked(ImageSlot& slot, const File& file, Shrinking shrinking);
    std::optional<Alert> objectionTo(const PickedPicture& picture) const;
    void offerRemoval();

    bool isForSkin_;
    Group& framed_;  // The frame and what shows in it.
    Rect& frame_;
    Text& label_;
    Group& preview_;
    ScrollView& column_;
    Button& removeButton_;
    std::vector<Ref<ImageSlot>> slots_;
    Ref<ImageSlot> current_;
    Owner lock_;
    PhotoShrinker shrinker_;
};

}  // namespace tollundra::uploads
