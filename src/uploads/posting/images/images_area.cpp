/*
 * Runs the picking of pictures for an upload. The slots arrive in one batch, at once or after the
 * server's answer, and until then `current_` is empty, which showCurrent() and offerSources()
 * allow for. A tap on the frame leads through the action sheet and pick() to onImagePicked(),
 * which stores the file, refuses it or hands it to the shrinker, whose success leads back into
 * onImagePicked(). Slot contents change through put(), so that preview, label and remove button
 * follow.
 */
#include "uploads/posting/images/images_area.h"

#include <cmath>

#include "core/app_info.h"
#include "core/display/spinner.h"
#include "core/globals.h"
#include "framework/action_sheet.h"
#include "framework/widgets/button.h"
#include "framework/widgets/tappable.h"
#include "platform/time/timers.h"
#include "uploads/posting/api.h"

namespace tollundra::uploads {
namespace {

constexpr int kDefaultSlotCount = 4;
constexpr double kSlotPitch = 30;
constexpr double kColumnWidth = 51;
constexpr QColor kFrameColor = white(25);

// Rounded down to a whole number: a scale of 1.25 gives 172, not 172.5.
double columnHeight() { return std::floor(138 * globals().scaleFrom320); }

void refuseAsUnreadable() { creator::showAlert({}, "This file is not an image that can be used."); }

}  // namespace

// Members are initialised in the order of their declaration, which must keep `frame_` ahead of
// `label_` and `removeButton_`, as both take their place from it. The frame's right edge, 13 +
// screenWidth() - 64, meets the column's left edge at screenWidth() - 51.
ImagesArea::ImagesArea(bool isForSkin)
    : isForSkin_(isForSkin),
      framed_(add<Group>()),
      frame_(framed_.add<Rect>(13, 13, screenWidth() - 64, columnHeight() - 2, kFrameColor)),
      label_(framed_.add<Text>(At::center(frame_.centerX(), frame_.centerY()), QString(), Font::light(16))),
      preview_(framed_.add<Group>()),
      column_(add<ScrollView>(ScrollViewOptions{.left = screenWidth() - kColumnWidth,
                                                .top = 12,
                                                .width = kColumnWidth,
                                                .height = columnHeight(),
                                                .bgColor = kTransparent,
                                                .clipped = true,
                                                .horizontalScrollDisabled = true,
                                                .hideScrollBar = true})),
      removeButton_(add<Button>(
          At::bottomRight(frame_.right(), frame_.bottom()), "removeimage", 36, 36, *this, [this] { offerRemoval(); },
          HandOver::vertical(kInList.distance))) {
    frame_.setStroke(1, kBlack);
    makeTappable(framed_, {.handOver = HandOver::beyond(1), .onRelease = {*this, [this] { offerSources(); }}});
    // There is no current slot yet, so this shows the label with number 1 and hides the remove
    // button.
    showCurrent();
    globals().gamecenter ? fetchSlots() : addSlots(kDefaultSlotCount);
}

std::vector<PickedPicture> ImagesArea::pictures() const {
    std::vector<PickedPicture> held;
    for (const auto& slot : slots_) {
        if (slot->picture()) held.push_back(*slot->picture());
    }
    return held;
}

void ImagesArea::fetchSlots() {
    auto& spinner = creator::makeSprite(*this, column_.frame().center().x(), frame_.centerY(), {.scale = 0.6});
    api::check_image_slots(*this, [this, &spinner](std::optional<int> count) {
        spinner.remove();
        // Without a count in the answer there are four slots, as there are without Game Center.
        addSlots(count.value_or(kDefaultSlotCount));
    });
}

void ImagesArea::addSlots(int count) {
    for (int index = 0; index < count; ++index) {
        // Captures the index, because the slot is only created with this callback in hand; a tap
        // looks it up in `slots_`.
        const auto choose = [this, index] {
            if (!lock_.isAlive()) makeCurrent(*slots_[index]);
        };
        auto& slot = column_.content().add<ImageSlot>(index + 1, Callback<void()>(*this, choose));
        // Four slots come to rest at 0, 30, 60 and 90, which leaves a gap of 3 between borders
        // that are 27 high.
        tweenTo(slot, {.time = 600ms, .ease = Ease::InOutQuad, .y = index * kSlotPitch});
        slots_.emplace_back(slot);
    }
    makeCurrent(*slots_.front());
}

void ImagesArea::makeCurrent(ImageSlot& slot) {
    // The old mark goes first, so that a tap on the slot that is already current leaves it marked.
    if (current_) current_->setCurrent(false);
    current_ = slot;
    slot.setCurrent(true);
    showCurrent();
}

// The slot need not be the current one, as another can be tapped while a photo is being shrunk.
// The frame then shows the same picture as before.
void ImagesArea::put(ImageSlot& slot, std::optional<PickedPicture> picture) {
    slot.hold(std::move(picture));
    showCurrent();
}

void ImagesArea::showCurrent() {
    const auto picture = current_ ? current_->picture() : std::nullopt;
    label_.setText("Tap to add image " + QString::number(current_ ? current_->number() : 1));
    label_.setVisible(!picture);
    removeButton_.setVisible(picture.has_value());
    preview_.removeChildren();
    if (!picture) return;

    const QSizeF size = picture->size;
    // Fits the picture into the frame but does not enlarge it. In a frame of 256 by 136, a picture
    // of 1024 by 768 becomes about 181 by 136, while one of 64 by 32, which would scale to 256 by
    // 128, keeps its size.
    const QSizeF fitted = size.scaled(frame().size(), Qt::KeepAspectRatio).boundedTo(size);
    preview_.add<Image>(At::center(frame_.centerX(), frame_.centerY()), picture->file, fitted.width(), fitted.height())
        .setPixelArt(picture->isSkin());
}

void ImagesArea::offerSources() {
    if (lock_.isAlive()) return;
    frame_.setFill(white(75));
    after(*this, 150ms, [this] { frame_.setFill(kFrameColor); });
    if (!current_) {
        creator::showAlert("Fetching slots", "Please wait while the image slots are being loaded.");
        return;
    }
    using enum Font::Face;
    creator::showActionSheet({{{"Camera", Regular}, {"Photo Library", Regular}}, {{"Cancel", Bold}}},
                             {*this, [this](int index) {
                                  // The index runs on across both groups: 0 is the camera, 1 the
                                  // library, and from 2 on nothing is picked.
                                  if (index < 2)
                                      pick(*current_, index == 0 ? PhotoSource::Camera : PhotoSource::Library);
                              }});
}

void ImagesArea::pick(ImageSlot& slot, PhotoSource source) {
    const File file = freeTempName(slot.number(), isForSkin_ ? ".png" : ".jpg");
    // The callback keeps the slot and the file, so the picture lands in the slot it was picked
    // for, whichever is current by then.
    photoLibrary().pick(*this, source, file, [this, &slot, file](bool picked) {
        if (picked) onImagePicked(slot, file, Shrinking::Allowed);
    });
}

void ImagesArea::onImagePicked(ImageSlot& slot, const File& file, Shrinking shrinking) {
    // Emptied before the checks, so that a refused picture leaves an empty slot, and a skin that
    // is being replaced does not count against its successor in objectionTo().
    put(slot, std::nullopt);
    const auto picture = PickedPicture::inspect(file);
    if (!picture) return refuseAsUnreadable();

    // Comes before the question of shrinking: a file above the size limit is refused, not shrunk.
    if (const auto objection = objectionTo(*picture)) {
        creator::showAlert(objection->title, objection->message);
    } else if (!picture->needsShrinking()) {
        isPicture(file) ? put(slot, picture) : refuseAsUnreadable();
    } else if (shrinking == Shrinking::Allowed) {
        // The second pass comes with `Done`, so a copy that is still too big ends in giveUp() and
        // not in another round.
        shrinker_.shrink(file, {*this, [this, &slot, file] { onImagePicked(slot, file, Shrinking::Done); }});
    } else {
        shrinker_.giveUp(file);
    }
}

std::optional<Alert> ImagesArea::objectionTo(const PickedPicture& picture) const {
    if (isForSkin_ && picture.isSkin() && std::ranges::any_of(pictures(), &PickedPicture::isSkin)) {
        return Alert{{}, "You can only post one skin image file per skin upload."};
    }
    if (!picture.exceedsSizeLimit()) return std::nullopt;
    // In floating point, which no limit from the server can overflow.
    const double megabytes = std::floor(static_cast<double>(appInfo().imageSizeLimit) / (1 << 20) * 10) / 10;
    return Alert{
        "File too big",
        QString("The maximum image size is %1MB. Try shrinking the image a little and try again.").arg(megabytes)};
}

void ImagesArea::offerRemoval() {
    creator::showAlert("Remove image", "Do you want to remove this image?", {"Cancel", "Remove"},
                       {*this, [this](AlertEvent event) {
                            // Buttons count from 1, so 2 is "Remove".
                            if (event.clicked(2)) put(*current_, std::nullopt);
                        }});
}

}  // namespace tollundra::uploads
