/*
 * Lets the user edit the bios and stores it on the server. The row starts from the local copy,
 * then asks the server for its text. When the box is left with a changed text, confirm() asks and
 * save() sends, and only a reply that it was stored updates bios_ and the shared copies. lift()
 * moves the outer layer up when editing starts and down when it ends.
 */
#include "users/settings/bios_row.h"

#include "core/alerts/confirm.h"
#include "core/globals.h"
#include "core/navigation.h"
#include "core/transitions.h"
#include "protocol/profile_limits.h"
#include "users/settings/api.h"

namespace tollundra::users {

BiosRow::BiosRow(Group& lifted)
    : TableRow({.height = 90, .rowColor = gray(245), .lineColor = kTransparent, .dontRenderOnTouch = true}),
      lifted_(lifted),
      bios_(globals().userbios) {
    // Without Game Center the row stays with the local copy and the server is not asked.
    if (!globals().gamecenter) return;
    api::getBios(*this, [this](QString bios) {
        bios_ = std::move(bios);
        // Redrawing builds a new box from bios_, which would wipe out what the user is typing, so
        // it is left out during editing. bios_ has been replaced even then, and the finished text
        // is compared with the server's version.
        if (!box_ || !box_->isEditing()) redraw();
    });
}

void BiosRow::render(RowView& view) {
    const auto initiated = [this](const TextFieldEvent&) {
        // The event goes out only when the slide is over, not when it starts. It belongs with
        // hasPreEditAnimation below, which tells the field that an animation comes before the
        // editing.
        lift(kKeyboardHeight, {*this, [] { creator::dispatchEvent(kHasFinishedTextfieldAnimation); }});
    };
    const auto finished = [this](const TextFieldEvent& event) {
        // The layer comes down whether or not the text has changed. An unchanged text ends here
        // without a question.
        lift(0);
        if (event.text != bios_) confirm(event.text);
    };
    view.add<Rect>(width(), 1, black(50));
    box_ = view.add<TextField>(At::topLeft(10, 12), TextFieldOptions{.id = "biosTextField",
                                                                     .boxType = BoxType::TextBox,
                                                                     .width = width() - 20,
                                                                     .height = height() - 20,
                                                                     .font = Font::light(12),
                                                                     .defaultColor = black(200),
                                                                     .defaultLabel = bios_,
                                                                     .initialLabel = "Biography",
                                                                     .initialColor = black(100),
                                                                     .displayInitialLabel = bios_.isEmpty(),
                                                                     .maxLength = kMostBiosBytes,
                                                                     .hasPreEditAnimation = true,
                                                                     .onInitiated = {*this, initiated},
                                                                     .onFinished = {*this, finished}});
}

// `height` is a position and not a step: y becomes -height, so 0 brings the layer back to rest and
// repeated calls do not add up.
void BiosRow::lift(double height, Callback<void()> onComplete) const {
    transitions::to(lifted_, {.time = 200ms, .ease = Ease::OutQuad, .y = -height}, BlockTouch::Yes,
                    std::move(onComplete));
}

void BiosRow::confirm(const QString& text) {
    creator::confirm("Update bios?", "Save your new bios changes?", {"Cancel", "Update"},
                     {*this, [this, text] { save(text); }});
}

void BiosRow::save(const QString& text) {
    const auto answered = [this, text](bool stored) {
        progress_.reset();
        // bios_ keeps its old text, so leaving the box again with the same new text still counts
        // as a change and brings the question back.
        if (!stored) return;
        bios_ = globals().userbios = text;
        creator::update({.fetchBios = text});
        creator::showAlert("Updated!", "Your bios has been updated.");
    };
    progress_ = creator::showProgress(" ", "Updating");
    api::updateBios(*this, text, answered, [this] { progress_.reset(); });
}

}  // namespace tollundra::users
