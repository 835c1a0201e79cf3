/*
 * Shows the text and, for a moderator, leads a tap through two confirmations to the report. The
 * text is cleared only when the server answers that it is reported.
 */
#include "users/profile/bios.h"

#include "core/alerts/confirm.h"
#include "core/navigation.h"
#include "framework/widgets/tappable.h"
#include "platform/display/text.h"
#include "platform/native/activity_indicator.h"
#include "users/profile/api.h"

namespace tollundra::users {

Bios::Bios(ShownUser user, Group& overlays, Callback<void()> onCleared)
    : user_(std::move(user)), overlays_(overlays), onCleared_(std::move(onCleared)) {
    // Leaves the group without children, and so without a tap target.
    if (user_.bios.isEmpty()) return;
    auto& text = add<Text>(user_.bios, Font::light(13), white(175), TextBox{.width = screenWidth() - 46});
    if (globals().moderator) {
        makeTappable(text, {.handOver = HandOver::beyond(0), .onRelease = {*this, [this] { offerReport(); }}});
    }
}

void Bios::offerReport() {
    const auto askAgain = [this] {
        // Kept so that clear() can close it; every path to clear() passes through here.
        confirmation_ = overlays_.add<TypedConfirmation>(
            "To prevent reporting bios's by accident, type in 'Yes' in the textfield below to report, or tap cancel to "
            "go back.",
            Callback<void()>(*this, [this] { report(); }));
    };
    creator::confirm("Report bios", "Report this bios in for moderation?", {"Cancel", "Report"}, {*this, askAgain});
}

void Bios::report() {
    busy_ = showActivityIndicator();
    const auto done = [this](bool isCleared) {
        busy_.reset();
        if (isCleared) clear();
    };
    // Both outcomes must release the indicator, or it would stay up after a failure.
    api::reportBios(*this, user_.udid, done, [this] { busy_.reset(); });
}

void Bios::clear() {
    creator::update({.fetchBios = ""});
    // A moderator may report their own bios, and then the viewer's stored copy has to go too.
    if (user_.isViewer()) globals().userbios.clear();
    removeChildren();
    // Called after the text is gone, so a caller that measures this group finds it empty.
    onCleared_();
    confirmation_->close();
    creator::showAlert("Bios reported", "The bios has been cleared.");
}

}  // namespace tollundra::users
