/*
 * Shows the conversation's name in an editable field above the list of its participants, and sends
 * a changed name when the user saves. The constructor sets up the table and both buttons, while
 * callbacks handed to the table draw the rows. The text field reports into typedName_, which save
 * compares with the record's name to choose between closing at once and asking the conversation to
 * rename. After such a request the completion callback closes the sheet, if it is still there.
 */
#include "messages/conversation/settings_sheet.h"

#include "core/app_info.h"
#include "core/display/spinner.h"
#include "framework/avatars/avatar.h"
#include "framework/controls/text_field.h"
#include "framework/toolbar.h"
#include "framework/widgets/button.h"

namespace tollundra::messages {
namespace {

constexpr Font kLabelFont = Font::bold(13);
constexpr double kMargin = 20;
constexpr double kParticipantHeight = 36;

RowOptions rowOfHeight(double height) {
    return {.height = height, .rowColor = kTransparent, .dontRenderOnTouch = true};
}

void drawParticipant(const UserSummary& user, RowView& view) {
    const At picture = At::center(32, kParticipantHeight / 2);
    // The square reaches from x = 17.5 to 46.5, which leaves 7.5 before the nickname at 54.
    view.add<Rect>(picture, 29, 29, gray(50));
    view.add<Avatar>(picture, user.avatar, 3);
    view.add<Text>(At::centerLeft(54, kParticipantHeight / 2), user.nickname, kLabelFont);
}

}  // namespace

SettingsSheet::SettingsSheet(Conversation& conversation, DisplayObject& screen, Callback<void()> onRenamed)
    : ModalPanel({.entrance = ModalOptions::Entrance::Uncover,
                  .time = 320ms,
                  .ease = Ease::OutCubic,
                  .blurred = screen,
                  .veil = black(200)}),
      conversation_(conversation),
      onRenamed_(std::move(onRenamed)) {
    addRows(content().add<TableView>(TableViewOptions{
        .top = Toolbar::kHeight, .bgColor = kTransparent, .clipped = true, .topPadding = 100, .noLines = true}));
    content().add<Text>(At::center(screenWidth() / 2, Toolbar::kYCenter), "Settings", Font::bold(19));
    content().add<Button>(At::topLeft(10, 25), "cancel", 52, 30, *this, [this] { close(); });
    saveButton_ =
        content().add<Button>(At::topRight(screenWidth() - 10, 26), "save", 52, 30, *this, [this] { save(); });
}

void SettingsSheet::addRows(TableView& table) {
    std::vector<UserSummary> everyone = conversation_.others();
    // The user is added to the others before counting, so three others make four participants.
    everyone.insert(everyone.begin(), ownSummary());
    const QString count = QString("Participants: %1 of %2").arg(everyone.size()).arg(appInfo().pm_amount_limit);

    table.insertRow(rowOfHeight(50), {*this, [this](RowView& view) { drawNameField(view); }});
    // The text is captured by value, so the callback does not depend on a local of addRows.
    table.insertRow(rowOfHeight(20),
                    {*this, [count](RowView& view) { view.add<Text>(At::topLeft(kMargin, 0), count, kLabelFont); }});
    for (const UserSummary& user : everyone) {
        table.insertRow(rowOfHeight(kParticipantHeight), {*this, std::bind_front(drawParticipant, user)});
    }
}

// The field is filled from typedName_, so typed text survives a redraw of the row. While that is
// unset, the record's name or "Nameless session" appears as the gray initial label; once it is
// set, the typed text counts, even when empty.
void SettingsSheet::drawNameField(RowView& view) {
    const QString& name = conversation_.record().sessionName;
    const Callback<void(const TextFieldEvent&)> remember(
        *this, [this](const TextFieldEvent& event) { typedName_ = event.text; });
    view.add<Text>(At::topLeft(kMargin, 0), "Session name:", kLabelFont);
    view.add<TextField>(At::topLeft(kMargin, 22),
                        TextFieldOptions{.background = "textfield_sessionname.png",
                                         .width = screenWidth() - 2 * kMargin,
                                         .height = 24,
                                         .font = Font::light(12),
                                         .defaultColor = kWhite,
                                         .defaultLabel = typedName_.value_or(QString()),
                                         .initialLabel = name.isEmpty() ? "Nameless session" : name,
                                         .initialColor = gray(190),
                                         .displayInitialLabel = !typedName_,
                                         .passTouchOnCancel = true,
                                         .onInitiated = remember,
                                         .onEdited = remember});
}

void SettingsSheet::save() {
    // An untouched field and an unchanged name both close without a request. Clearing the name
    // "Team" is a change, however, and sends an empty name.
    if (!typedName_ || *typedName_ == conversation_.record().sessionName) return close();

    // The position is read before the button is disposed of. The image and spinner then take its
    // place, and with the button gone a second save cannot be started from it.
    const At place = At::center(saveButton_->centerX(), saveButton_->centerY());
    dispose(saveButton_);
    content().add<Image>(place, "empty-done.png", 52, 30);
    creator::makeSprite(content(), place.x, place.y, {.scale = 0.7, .dark = true});
    // The callback belongs to the conversation, not to the sheet, and may run after the sheet has
    // gone. It therefore carries its own copy of onRenamed and tests the Ref before closing.
    conversation_.rename(*typedName_, {conversation_, [sheet = Ref(*this), onRenamed = onRenamed_] {
                                           onRenamed();
                                           if (sheet) sheet->close();
                                       }});
}

}  // namespace tollundra::messages
