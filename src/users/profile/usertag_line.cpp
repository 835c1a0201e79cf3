/*
 * Shows a usertag that can be copied, and lets chosen players ask for its removal. The constructor
 * puts up a spinner, and show() replaces it with the tag or with a note that there is none. From
 * the tag's label the way leads to copy() or, by a short tap, to offerReport(). A confirmed report
 * comes back to show() once the tag has been removed.
 */
#include "users/profile/usertag_line.h"

#include "core/alerts/confirm.h"
#include "core/display/spinner.h"
#include "platform/device/build_settings.h"
#include "platform/device/pasteboard.h"
#include "platform/native/activity_indicator.h"
#include "users/profile/api.h"
#include "users/profile/copyable_label.h"
#include "users/profile/shown_user.h"

namespace tollundra::users {
namespace {

constexpr Font kFont = Font::lightItalic(11);
constexpr QColor kColor = white(155);

// Buttons count from 1 in the order given in show(): 1 copies the bare usertag without its '@', 2
// copies the link, and Cancel matches neither test, so nothing happens.
void copy(const QString& usertag, AlertEvent choice) {
    if (choice.clicked(1)) {
        pasteboard().copy(usertag);
        creator::showAlert("Copied!", "Use the link " + userLink(usertag) + " to link directly to the profile.");
    } else if (choice.clicked(2)) {
        pasteboard().copy(userLink(usertag));
    }
}

}  // namespace

UsertagLine::UsertagLine(QString udid) : udid_(std::move(udid)) { creator::makeSprite(*this, 5, 0, {.scale = 0.5}); }

void UsertagLine::show(const QString& usertag) {
    removeChildren();
    if (usertag.isEmpty()) {
        add<Text>(At::centerLeft(0, 0), "User doesn't have a usertag set yet", kFont, kColor);
        return;
    }
    add<CopyableLabel>(At::centerLeft(0, 0), '@' + usertag, kFont, kColor,
                       CopyOffer{.alert = {'@' + usertag, "", {"Copy usertag", "Copy link to user", "Cancel"}},
                                 .onAnswer = {*this, [usertag](AlertEvent choice) { copy(usertag, choice); }},
                                 .onShortTap = {*this, [this] { offerReport(); }}});
}

void UsertagLine::offerReport() {
    if (!globals().gamecenter || !buildSettings().usertagAdminUdids.contains(globals().udid)) return;
    creator::confirm("Report usertag?", "", {"Cancel", "Report"}, {*this, [this] { report(); }});
}

void UsertagLine::report() {
    busy_ = showActivityIndicator();
    const auto done = [this](bool isRemoved) {
        busy_.reset();
        // An empty tag makes the line fall back to its note that no usertag is set.
        if (isRemoved) show("");
    };
    api::reportUsertag(*this, udid_, done, [this] { busy_.reset(); });
}

}  // namespace tollundra::users
