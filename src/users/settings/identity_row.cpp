/*
 * Draws the avatar and the two name fields, and carries a rename from typing to the server's
 * answer. Both fields take one path and are told apart by NameKind: leaving an edited field calls
 * confirm(), which checks the name and asks the user, and then send() passes it on. The answer
 * either writes the new name to the globals or, for a known refusal, raises an alert and reopens
 * the field. isEdited_ and progress_ serve both fields together.
 */
#include "users/settings/identity_row.h"

#include "core/alerts/confirm.h"
#include "core/alerts/prompts.h"
#include "core/globals.h"
#include "core/navigation.h"
#include "core/text/cuts.h"
#include "core/text/formatting.h"
#include "framework/avatars/avatar.h"
#include "framework/widgets/tappable.h"
#include "users/names/name_field.h"

namespace tollundra::users {
namespace {

constexpr double kHeight = 78;
constexpr double kAvatarWidth = 70;
// From the left, the avatar's column is 70 wide, the captions begin at 80 and the fields at 156.
constexpr double kCaptionLeft = kAvatarWidth + 10;
constexpr double kFieldLeft = kCaptionLeft + 76;
constexpr double kFieldHeight = 26;

QString prefixOf(NameKind kind) { return kind == NameKind::Usertag ? "@" : ""; }
// Returns a reference into the globals, so send() can store the new name by assigning to the
// result.
QString& ownName(NameKind kind) { return kind == NameKind::Username ? globals().nickname : globals().usertag; }

// Not the registration's test: the order and the first alert differ.
bool validateNewUsertag(const QString& usertag) {
    if (isBlank(usertag)) {
        creator::showAlert("Missing usertag", "You forgot to fill in a tag.");
        return false;
    }
    // The limit counts bytes, not characters.
    if (byteCount(usertag) > kMostUsertagLength) {
        reportTooLong(NameKind::Usertag);
        return false;
    }
    return validateUsertag(usertag);
}

void reportRefusal(api::Renaming outcome, NameKind kind) {
    const QString noun = nounOf(kind);
    switch (outcome) {
        case api::Renaming::TooSoon:
            creator::showAlert("Can not edit",
                               "You can only change your " + noun + " once every 48 hours. Please try again later.");
            break;
        case api::Renaming::Taken: creator::showAlert("Taken", "That " + noun + " is already in use."); break;
        case api::Renaming::Profane: reportProfanity(kind); break;
        // From send() only Empty gets here, since Done and Unknown are sorted out before the call.
        default: reportMissing(kind);
    }
}

}  // namespace

IdentityRow::IdentityRow(Callback<void()> onEditAvatar)
    : TableRow({.height = kHeight, .rowColor = gray(245), .lineColor = kTransparent, .dontRenderOnTouch = true}),
      onEditAvatar_(std::move(onEditAvatar)) {}

void IdentityRow::render(RowView& view) {
    drawAvatar(view);
    // With a height of 78 the fields are centred at 19.5 and 58.5, on either side of the dividing
    // line at 39.
    drawField(view, NameKind::Username, kHeight / 4);
    view.add<Rect>(kCaptionLeft, kHeight / 2, width() - kCaptionLeft, 1, black(30));
    drawField(view, NameKind::Usertag, kHeight * 3 / 4);
    view.add<Rect>(0, kHeight - 1, width(), 1, black(50));
}

void IdentityRow::drawAvatar(RowView& view) const {
    const double middle = kAvatarWidth / 2 + 3;
    auto& face = view.add<RoundAvatar>(At::topCenter(middle, 7), globals().avatar_code, 6.25);
    view.add<Text>(At::topCenter(middle, 59), "Edit avatar", Font::bold(11), gray(90));
    // The clear rectangle lies over picture and caption, 70 by 78, so a tap on either counts,
    // while only the picture dims.
    makeTappable(view.add<Rect>(kAvatarWidth, kHeight, kTransparent),
                 {.handOver = HandOver::beyond(4), .onHighlight = dimming(face), .onRelease = onEditAvatar_});
}

void IdentityRow::drawField(RowView& view, NameKind kind, double centerY) {
    const QString prefix = prefixOf(kind);
    const auto edited = [this, kind](const TextFieldEvent& event) {
        isEdited_ = true;
        // The usertag field has to go on starting with '@', because confirm() cuts off the first
        // character without looking at it.
        if (kind == NameKind::Usertag && event.field) keepAtSign(*event.field);
    };
    const auto finished = [this, kind](const TextFieldEvent& event) {
        // Leaving a field that nobody has typed in must not start a rename, hence the flag.
        if (creator::isGameCenter() && isEdited_) confirm(kind, *event.field);
    };

    view.add<Text>(At::centerLeft(kCaptionLeft, centerY), creator::firstToUpper(nounOf(kind)) + ":", Font::bold(14),
                   gray(120));
    // The '@' is part of the field's text, so the usertag field allows one more than the limit for
    // the tag itself.
    view.add<TextField>(
        At::centerLeft(kFieldLeft, centerY),
        TextFieldOptions{.width = width() - kFieldLeft - 8,
                         .height = kFieldHeight,
                         .insets = {.topPadding = 1.5},
                         .font = kind == NameKind::Username ? Font::regular(14) : Font::italic(14),
                         .defaultColor = gray(60),
                         .defaultLabel = prefix + ownName(kind),
                         .initialLabel = prefix + ownName(kind),
                         .initialColor = gray(200),
                         .displayInitialLabel = false,
                         .maxLength = kind == NameKind::Username ? kMostUsernameBytes : 1 + kMostUsertagLength,
                         .onEdited = {*this, edited},
                         .onFinished = {*this, finished}});
}

void IdentityRow::confirm(NameKind kind, TextField& field) {
    // A usertag field with "@anna" gives "anna"; the username's prefix is empty, so its text stays
    // whole. Names are compared, checked and sent without the prefix.
    const QString name = field.value().mid(prefixOf(kind).size());
    if (name == ownName(kind)) return;
    if (!(kind == NameKind::Username ? validateUsername(name) : validateNewUsertag(name))) return;
    // Both values go into a single arg() call, so a "%1" typed into the name is not taken for a
    // placeholder. The field's own text fills %2, and a usertag is therefore shown with its '@'.
    const QString question = QString(
                                 "Update %1 to %2?\n\nKeep in mind that updating your %1 makes your old one available "
                                 "again. You can only update your %1 once every 48h.")
                                 .arg(nounOf(kind), field.value());
    // The field may be gone by the time the server answers. A Ref can be tested for that, as
    // send() does before reopening the field, where a plain reference could not.
    const auto update = [this, kind, name, field = Ref(field)] { send(kind, name, field); };
    creator::confirm("Update?", question, {"Cancel", "Update"}, {*this, update});
}

void IdentityRow::send(NameKind kind, const QString& name, const Ref<TextField>& field) {
    const auto answered = [this, kind, name, field](api::Renaming outcome) {
        progress_.reset();
        // An answer of whatever kind ends the edit for both fields. A failed request leaves the
        // flag set, so leaving the field again still offers the update.
        isEdited_ = false;
        if (outcome == api::Renaming::Done) {
            ownName(kind) = name;
            // Only a username is also handed to creator::update(); a usertag is stored in the
            // globals alone.
            if (kind == NameKind::Username) creator::update({.fetchNick = name});
            creator::showAlert("Updated!", "Your " + nounOf(kind) + " has been updated.");
        } else if (outcome != api::Renaming::Unknown) {
            reportRefusal(outcome, kind);
            if (field) field->activate();
        }
    };
    progress_ = creator::showProgress("Updating " + nounOf(kind));
    const auto update = kind == NameKind::Username ? api::updateNickname : api::updateUsertag;
    update(*this, name, answered, [this] { progress_.reset(); });
}

}  // namespace tollundra::users
