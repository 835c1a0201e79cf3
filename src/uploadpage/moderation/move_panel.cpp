/*
 * Shrinks a still of the page's head into a blurred overlay and lets a moderator pick a new place
 * for the upload. The constructor blocks touches, waits for the page to settle, then takes the
 * still, fills the overlay and plays the entrance. Choices run through choose(), which opens a
 * WheelSheet; its callback stores the value, and showChoices() redraws the slots from chosen_ and
 * chosenCount_. move() checks these and sends the request, report() handles the reply, and close()
 * plays the entrance backwards before the panel removes itself.
 */
#include "uploadpage/moderation/move_panel.h"

#include "core/app_info.h"
#include "core/display/backdrops.h"
#include "core/text/platform_label.h"
#include "platform/display/capture.h"
#include "platform/display/image.h"
#include "platform/time/timers.h"
#include "uploadpage/moderation/wheel_sheet.h"
#include "uploads/sections.h"

namespace tollundra::uploadpage {
namespace {

constexpr QSizeF kSnapshotBox{128, 154};
constexpr double kSnapshotY = 145;
constexpr double kSlotsTop = 373;
constexpr double kSlotPitch = 32;
constexpr QSizeF kSlotSize{91, 25};
constexpr double kRise = 216;  // Brings the slots clear of the wheel.

// These indexes follow the order of UploadPlace, since chosen_, slots_ and placeOf() are read with
// the same slot.
constexpr size_t kCategorySlot = 0;
constexpr size_t kPlatformSlot = 1;
constexpr size_t kVersionSlot = 2;

double middle() { return screenWidth() / 2; }

bool isSeed(const UploadRecord& upload) { return upload.category == uploads::category::kSeeds; }

QStringList destinationSections() {
    QStringList names;
    for (const Section& section : appInfo().appSections) {
        if (section.name != uploads::category::kModerators && section.name != uploads::category::kServers)
            names << section.name;
    }
    return names;
}

Tween zoom(QPointF center, double scale) {
    return {.time = 500ms, .ease = Ease::InOutQuad, .x = center.x(), .y = center.y(), .xScale = scale, .yScale = scale};
}

}  // namespace

// The list's position is read before the body scrolls to the top, so that close() can restore it.
// The touch blocker, too, exists from the start and covers the wait of 400 ms before the controls
// appear.
MovePanel::MovePanel(DisplayObject& page, TableView& list, double bottomY, const UploadPageRecord& record)
    : list_(list),
      listPosition_(list.getContentPosition()),
      head_(QPointF(0, list.frame().top()), QPointF(screenWidth(), std::min(bottomY, screenHeight()))),
      record_(record),
      upload_(*record.upload),
      panel_(add<Group>()),
      overlay_(panel_.add<Group>()),
      snapshot_(panel_.add<Group>()),
      blocker_(creator::makePreventTouch()) {
    overlay_.setAlpha(0);
    snapshot_.setAlpha(0);
    list_.scrollToY(0);
    // By then the toolbar and the stretching header have come to rest.
    after(*this, 400ms, [this, &page] {
        takeSnapshot(page);
        creator::blurGroup(overlay_, page);
        creator::newImage(overlay_, black(230)).swallowTouches();
        drawCurrentPlace();
        addControls();
        comeIn();
    });
}

void MovePanel::takeSnapshot(const DisplayObject& page) {
    snapshot_.moveTo(head_.center().x(), head_.center().y());
    snapshot_.add<Image>(capture(page, head_), head_.width(), head_.height());
    snapshot_.add<Image>("move_thread_gloss.png", head_.width(), head_.height());
}

void MovePanel::drawCurrentPlace() {
    overlay_.add<Text>(At::topCenter(middle(), 235), "Current section", Font::bold(14));
    const QStringList labels{"Category:", isSeed(upload_) ? "Platform:" : "Board:", "Version:"};
    const QStringList values{upload_.category, isSeed(upload_) ? platformLabel(upload_.platform) : upload_.platform,
                             upload_.version};
    auto& block = overlay_.add<Group>();
    for (int line = 0; line < labels.size(); ++line) {
        block.add<Text>(At::topLeft(0, 20 * line), labels[line], Font::bold(15));
        block.add<Text>(At::topLeft(90, 20 * line), values[line], Font::regular(15));
    }
    block.place(At::topCenter(middle(), 255));
}

void MovePanel::addControls() {
    overlay_.add<Text>(At::topCenter(middle(), 24), "Move upload", Font::bold(22));
    overlay_.add<Button>(At::topLeft(10, 26), "cancel", 52, 30, *this, [this] { close(); });
    overlay_.add<Button>(At::topRight(screenWidth() - 10, 26), "move", 52, 30, *this, [this] { move(); });

    overlay_.add<Text>(At::topCenter(middle(), 348), "New section", Font::bold(14));
    const std::array<QString, 3> names{"category", isSeed(upload_) ? "platform" : "board", "version"};
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
        const double top = kSlotsTop + kSlotPitch * static_cast<double>(slot);
        auto& button =
            overlay_.add<Button>(At::topCenter(middle(), top), "moveupload_" + names[slot], kSlotSize.width(),
                                 kSlotSize.height(), *this, [this, slot] { choose(slot); });
        slots_[slot] = {button,
                        overlay_.add<Text>(At::centerRight(middle() - 5, button.centerY()), "", Font::regular(15))};
    }
}

void MovePanel::comeIn() {
    // The smaller ratio makes the whole head fit the box. A head of 320 by 200 gives 0.4 and 0.77,
    // so the still becomes 128 by 80.
    const double scale = std::min(kSnapshotBox.width() / head_.width(), kSnapshotBox.height() / head_.height());
    transitions::to(
        snapshot_, {.time = 100ms, .delay = 50ms, .alpha = 1},
        {*this, [this, scale] {
             // Touches return when the zoom ends, 650 ms after the start: 50 of delay, 100 of
             // fading in and 500 of zoom. The overlay is complete at 600.
             transitions::to(snapshot_, zoom({middle(), kSnapshotY}, scale), {*this, [this] { blocker_.reset(); }});
         }});
    transitions::to(overlay_, {.time = 450ms, .delay = 150ms, .ease = Ease::InOutQuad, .alpha = 1});
}

void MovePanel::close() {
    const auto leave = [this] {
        // The list moves back just now, because until the still has faded it has to match the page
        // behind it, which was captured at the top. remove() comes last, as the lines before it
        // still use members.
        list_.scrollToY(listPosition_);
        blocker_.reset();
        remove();
    };
    // The blocker of the entrance was released at the end of comeIn(), so the exit needs a new
    // one.
    blocker_ = creator::makePreventTouch();
    transitions::to(overlay_, {.time = 450ms, .ease = Ease::InOutQuad, .alpha = 0});
    transitions::to(snapshot_, zoom(head_.center(), 1),
                    {*this, [this, leave] {
                         transitions::to(snapshot_, {.time = 200ms, .alpha = 0}, {*this, leave});
                     }});
}

// "All" is no place to move to; where there is nothing else, the one choice is the empty text.
QStringList MovePanel::choicesFor(size_t slot) const {
    QStringList choices = destinationSections();
    if (slot == kPlatformSlot) choices = appInfo().platformsOf(chosen_[kCategorySlot]);
    if (slot == kVersionSlot) choices = appInfo().versionsOf(chosen_[kCategorySlot], chosen_[kPlatformSlot]);
    choices.removeAll("All");
    // Never returns an empty list, since WheelSheet reads a label at its start index and choose()
    // indexes the choices.
    return choices.isEmpty() ? QStringList{""} : choices;
}

void MovePanel::choose(size_t slot) {
    // With one slot chosen, slots 0 and 1 react and slot 2 does not, because its list depends on
    // both choices before it.
    if (slot > chosenCount_) return;
    // Going back drops what depended on this slot: with three chosen, reopening slot 0 leaves
    // min(3, 1) = 1. Entries of chosen_ past the count are stale and must not be read.
    chosenCount_ = std::min(chosenCount_, slot + 1);
    showChoices();

    const QStringList choices = choicesFor(slot);
    const auto take = [this, slot, choices](int index) {
        chosen_[slot] = choices[index];
        chosenCount_ = slot + 1;
        showChoices();
        setRaised(false);
    };
    QStringList labels;
    for (const QString& choice : choices) labels << platformLabel(choice);
    // indexOf() gives -1 when the upload's present place is not on offer; the wheel then starts at
    // 0.
    const int own = static_cast<int>(choices.indexOf(placeOf(upload_)[slot]));
    add<WheelSheet>(labels, std::max(own, 0), Callback<void(int)>(*this, take));
    setRaised(true);
}

// The still fades, or its lower edge would end up behind the status bar.
void MovePanel::setRaised(bool raised) {
    transitions::to(panel_, {.time = WheelSheet::kTime, .ease = Ease::InOutQuad, .y = raised ? -kRise : 0});
    transitions::to(snapshot_, {.time = WheelSheet::kTime, .alpha = raised ? 0 : 1});
}

void MovePanel::showChoices() {
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
        const bool isChosen = slot < chosenCount_;
        slots_[slot].label->setText(isChosen ? platformLabel(chosen_[slot]) : "");
        // A chosen slot moves its button 5 + 45.5 to the right, so its left edge lies 5 past the
        // middle while the label ends 5 before it.
        slots_[slot].button->setX(middle() + (isChosen ? 5 + kSlotSize.width() / 2 : 0));
    }
}

void MovePanel::move() {
    // The count is tested first, because chosen_ may hold stale entries until it is full.
    if (chosenCount_ < slots_.size()) {
        creator::showAlert("Error", "You must fill in all the fields before moving the upload.");
    } else if (chosen_ == placeOf(upload_)) {
        creator::showAlert("Error", "At least one option must be different to move the upload.");
    } else {
        progress_ = creator::showProgress("", "Moving upload...");
        api::moveUpload(
            *this, record_, chosen_, [this](api::Move outcome) { report(outcome); }, [this] { progress_ = {}; });
    }
}

void MovePanel::report(api::Move outcome) {
    progress_ = {};
    if (outcome == api::Move::AlreadyMoved) {
        creator::showAlert("Already moved",
                           "The upload has already been moved to another section by another moderator. Please give the "
                           "upload 1-2 minutes to move to the new section and try again.");
        // The panel stays open here, as it does after a failed request, so the choices are kept.
        return;
    }
    const auto onAnswer = [this](AlertEvent answer) {
        if (answer.clicked(1)) after(*this, 20ms, [this] { close(); });
    };
    creator::showAlert(
        "Success!", "The upload has successfully been moved. Please give it a few minutes to take effect in the app.",
        {"Ok"}, {*this, onAnswer});
}

}  // namespace tollundra::uploadpage
