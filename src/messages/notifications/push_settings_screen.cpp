/*
 * Builds the list of push switches and keeps it in step with the server. The rows come first,
 * without a state, each filed in switches_ under its settings key; the reply to one request then
 * sets those whose keys it holds. A flip sends the change and takes the switch's state away until
 * the reply brings the stored one. The key joins row, request and reply, so the strings given to
 * addSwitch must be those that the server uses.
 */
#include "messages/notifications/push_settings_screen.h"

#include "core/globals.h"
#include "framework/screen_names.h"
#include "messages/notifications/api.h"
#include "platform/display/image.h"

namespace tollundra::messages {
namespace {

constexpr RowLook kHeadingLook{.height = 21, .ground = black(70), .gap = 1, .font = Font::bold(14)};
constexpr RowLook kSwitchLook{
    .height = 35, .ground = white(20), .gap = 1, .font = Font::light(14), .rightMargin = 12, .switchScale = 0.8};
constexpr RowLook kLinkLook{.height = 23, .ground = white(20), .pressedGround = gray(217, 155), .gap = 1};

// A footnote to the switch above it, so its label stands at the right, beside the arrow.
class SpecificUsersRow : public MenuRow {
public:
    explicit SpecificUsersRow(Callback<void()> onChosen) : MenuRow({.onChosen = std::move(onChosen)}, kLinkLook) {}

private:
    void render(RowView& view) override {
        // The base draws first, so that the link lies above what it has drawn.
        MenuRow::render(view);
        const double y = view.background().centerY();
        auto& link = view.add<Group>();
        // Laid out from the right, as the text depends on the arrow's left side. In a row 320 wide
        // the arrow ends at 305 and starts at 299, so the text ends at 296.
        const auto& arrow = link.add<Image>(At::centerRight(width() - 15, y), kWhiteArrow.image, 6, 11);
        link.add<Text>(At::centerRight(arrow.left() - 3, y), "Choose specific users", Font::bold(12));
        link.setAlpha(0.8);
    }
};

}  // namespace

PushSettingsScreen::PushSettingsScreen()
    : FramedScreen(screens::kNotificationSettings,
                   {.title = "Notifications settings", .toolbar = {.fontSize = 17}, .keepsLayerOrder = true}),
      table_(addTable({.disableSwipeEvents = true})) {
    addHeading("Personal");
    addSwitch("New follower", "newfollower");
    addSwitch("New private messages", "newprivatemessage");
    addHeading("Uploads");
    addSwitch("Upload approved", "uploadapproved");
    addSwitch("New ratings", "newrating");
    addSwitch("New comments", "newcomment");
    addHeading("General");
    addSwitch("New upload by follow", "newsubscriberseed");
    // Must directly follow the switch for uploads by followed users, to which it belongs: the rows
    // stand in the order of their insertion.
    table_.insertRow<SpecificUsersRow>(Callback<void()>(visit(), [this] { openSpecificUsers(); }));
    addSwitch("New comment replies", "newcommentreply");
    addSwitch("Reports processed", "reportprocessed");
    if (globals().moderator) {
        addHeading("Moderator");
        addSwitch("New moderator upload", "newmoderatorupload");
    }
    addHeading("Features");
    addSwitch("News", "news");
    addSwitch("Updates", "updates");

    // Sent after the rows have been added, because the reply looks them up in switches_.
    api::getNotificationSettings(*this, [this](const PushSettings& settings) {
        for (const QString& key : settings.keys()) {
            // A key without a row gives an empty reference and is passed over, such as
            // "newmoderatorupload" for a user who is no moderator.
            if (const Ref<SwitchRow> row = switches_.value(key)) row->setState(settings[key]);
        }
    });
}

void PushSettingsScreen::addHeading(const QString& title) { table_.insertRow<HeadingRow>(title, kHeadingLook); }

void PushSettingsScreen::addSwitch(const QString& label, const QString& key) {
    // The empty optional leaves the switch without a state, as the stored one is not known yet.
    switches_[key] = table_.insertRow<SwitchRow>(
        label, kSwitchLook, std::nullopt, Callback<void(bool)>(*this, [this, key](bool on) { change(key, on); }));
}

void PushSettingsScreen::change(const QString& key, bool on) {
    // The key comes from the switch's own callback, so addSwitch has filed the row by the time it
    // is looked up.
    SwitchRow& row = *switches_[key];
    // The row and not the screen is the request's owner, as the callback holds a reference to the
    // row.
    api::updateNotificationSettings(row, key, on, [&row](bool stored) { row.setState(stored); });
    row.setState(std::nullopt);
}

void PushSettingsScreen::openSpecificUsers() {
    const QString& target = screens::kNotificationSettingsSpecificUsers;
    // The new level starts at the top of its list, with no search and 50 entries to a page.
    goDeeper(target, {.listPos = 0, .page = target, .pop = 50, .searchString = "", .start = 0});
}

}  // namespace tollundra::messages
