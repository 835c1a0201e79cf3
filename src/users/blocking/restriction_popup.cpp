/*
 * Shows a pop-up with two tables, search results above and the blocked or ignored users below, and
 * one RestrictionList that both draw on. Opening it fetches the stored users; taps then change
 * only the local list and the rows, and the Save button sends the changes. The changes to the list
 * end in updateTicks(), which keeps the ticks in the results in step with the lower table. The
 * same class serves both kinds, which differ in their wording, their rows and the column header.
 */
#include "users/blocking/restriction_popup.h"

#include <cmath>

#include "core/alerts/alerts.h"
#include "core/app_info.h"
#include "core/masks/masks.h"
#include "core/text/formatting.h"
#include "framework/controls/text_field.h"
#include "framework/lists/notice_rows.h"
#include "framework/lists/settings_rows.h"
#include "framework/modal_panel.h"
#include "framework/widgets/button.h"
#include "framework/widgets/table_view.h"
#include "users/blocking/api.h"
#include "users/blocking/restriction_rows.h"

namespace tollundra::users {
namespace {

constexpr double kPanelLeft = 24.5;
constexpr double kPanelTop = 79;
constexpr double kFootHeight = 80;
constexpr double kListLeft = 39;
constexpr double kSearchTop = kPanelTop + 14;
constexpr double kSearchHeight = 27;
constexpr double kSearchButtonWidth = 56;
constexpr double kTextLeft = 8;
constexpr QColor kInk = gray(30);

// The forms of the verb from which titles, notices and alerts are put together, in lower case;
// titles raise the first letter.
struct Wording {
    QString verb;
    QString participle;
    QString alreadyListed;
};

Wording wordingOf(Restriction kind) {
    if (kind == Restriction::Block) return {"block", "blocked", "The user is already blocked."};
    return {"ignore", "ignored", "This user is already ignored."};
}

// A screen 320 wide gives 320 - 2 * 39 = 242.
double listWidth() { return screenWidth() - 2 * kListLeft; }

class RestrictionPopup : public ModalPanel {
public:
    RestrictionPopup(Group& screen, Restriction kind, const std::optional<PreAddedUser>& preAdded);

private:
    void drawFrame();
    void drawSearchBar();
    TableView& addList(double top, const MaskShape& shape);
    void drawColumnHeader(RowView& view) const;

    void fetchList(const std::optional<PreAddedUser>& preAdded);
    void addPreAdded(const PreAddedUser& preAdded, const std::vector<RestrictedUser>& stored);
    void search();
    void toggle(const RestrictedUser& user);
    bool refusesAsModerator(const RestrictedUser& user) const;
    void addUser(const RestrictedUser& user);
    void addRow(const RestrictedUser& user);
    void removeUser(const QString& id);
    void updateTicks() const;
    void save();

    Restriction kind_;
    Wording words_;
    RestrictionList list_;
    Ref<TextField> field_;
    Ref<TableView> found_;
    Ref<TableView> listed_;
    // Owns the newest search request. It is apart from the pop-up's own lifetime so that a new
    // search can drop the one before it.
    Lifetime latestSearch_;
    ProgressAlert progress_;
};

RestrictionPopup::RestrictionPopup(Group& screen, Restriction kind, const std::optional<PreAddedUser>& preAdded)
    : ModalPanel(
          {.entrance = ModalOptions::Entrance::Uncover, .ease = Ease::OutQuad, .blurred = screen, .veil = black(220)}),
      kind_(kind),
      words_(wordingOf(kind)) {
    // The order matters from here on: the lower table is placed by the frame of the upper one, and
    // fetchList() puts its rows into the lower one.
    drawFrame();
    drawSearchBar();
    // The results start at 93 + 27 + 7 = 127. On a screen 480 high they get 240 - 170 = 70, so
    // they end at 197 and the lower table starts at 202.
    found_ = addList(kSearchTop + kSearchHeight + 7, {listWidth(), std::floor(screenHeight() / 2) - 170});
    listed_ = addList(found_->frame().bottom() + 5, masks::roundedPopup());
    listed_->insertRow<HeadingRow>(
        creator::firstToUpper(words_.participle) + " users",
        RowLook{.height = 26, .font = Font::bold(14), .textColor = kInk, .textLeft = kTextLeft});
    fetchList(preAdded);
}

void RestrictionPopup::drawFrame() {
    const double width = screenWidth() - 2 * kPanelLeft;
    const double titleY = 50;
    content().add<Text>(At::center(screenWidth() / 2, titleY), creator::firstToUpper(words_.verb) + " users",
                        Font::bold(20));
    content().add<Button>(At::centerRight(kPanelLeft + width, titleY), "crossclose", 27, 29, *this,
                          [this] { close(); });
    // The background ends where the foot with the Save button begins: on a screen 480 high it is
    // 480 - 79 - 80 = 321 high.
    content().add<SlicedImage>(At::topLeft(kPanelLeft, kPanelTop),
                               SliceSheet{"blockignoreusersbg-slice", 4, 8, 8, QColor(0xe4e9ed)}, width,
                               screenHeight() - kPanelTop - kFootHeight);
    content().add<Button>(At::center(screenWidth() / 2, screenHeight() - kFootHeight / 2),
                          ButtonOptions{.sheet = ButtonSheet{{"blockIgnoreUsersSaveBtn-slice", 3, 8, 40},
                                                             {"blockIgnoreUsersSaveBtn-over-slice", 3, 8, 40}},
                                        .width = width,
                                        .height = 40,
                                        .label = "Save",
                                        .font = Font::bold(21),
                                        .labelColor = kWhite,
                                        .onRelease = {*this, [this] { save(); }}});
}

void RestrictionPopup::drawSearchBar() {
    // Field, gap and button together fill the list's width: with 242, the field gets 242 - 56 - 5
    // = 181. Finishing the text and pressing the button both run search().
    field_ = content().add<TextField>(
        At::topLeft(kListLeft, kSearchTop),
        TextFieldOptions{.background = SliceSheet{"blockIgnoreUsersSearchField-slice", 3, 6, kSearchHeight},
                         .width = listWidth() - kSearchButtonWidth - 5,
                         .height = kSearchHeight,
                         .insets = {.topPadding = 2},
                         .font = Font::light(14),
                         .initialLabel = "Search user",
                         .initialColor = gray(140),
                         .initialFont = Font::Face::LightItalic,
                         .onFinished = {*this, [this](const TextFieldEvent&) { search(); }}});
    content().add<Button>(At::topRight(kListLeft + listWidth(), kSearchTop), "searchblockignoreusers",
                          kSearchButtonWidth, kSearchHeight, *this, [this] { search(); });
}

// The table takes its size from the same shape as its mask, so the two cannot differ.
TableView& RestrictionPopup::addList(double top, const MaskShape& shape) {
    return content().add<TableView>(TableViewOptions{.left = kListLeft,
                                                     .top = top,
                                                     .width = shape.width,
                                                     .height = shape.height,
                                                     .mask = masks::load(shape),
                                                     .disableSwipeEvents = true});
}

void RestrictionPopup::drawColumnHeader(RowView& view) const {
    const double middle = view.background().centerY();
    view.add<Text>(At::centerLeft(kTextLeft, middle), "User", Font::regular(12), gray(80));
    // Only the rows of ignored users show a scope, so only they need this heading.
    if (kind_ == Restriction::Ignore) {
        view.add<Text>(At::centerRight(listWidth() - kTextLeft, middle), "Ignore type", Font::regular(12), gray(80));
    }
}

// The loading row stands in until the reply comes, and the callback holds a reference to it, so
// nothing else may delete that row first. `preAdded` is captured as a copy because the caller's
// object may be gone by then.
void RestrictionPopup::fetchList(const std::optional<PreAddedUser>& preAdded) {
    auto& loading =
        listed_->insertRow<LoadingRow>(Notice{"Fetching " + words_.participle + " users", 28, Font::light(14), kInk});
    api::fetchRestricted(whileOpen(), kind_, [this, &loading, preAdded](const std::vector<RestrictedUser>& stored) {
        listed_->deleteRow(loading);
        listed_->insertRow({.height = 20, .rowColor = gray(240), .lineColor = kTransparent, .isCategory = true},
                           {*this, [this](RowView& view) { drawColumnHeader(view); }});
        for (const RestrictedUser& user : stored) {
            // False means that the user was picked from the search results before this reply came.
            // That user has a row already, and a second one would be a duplicate.
            if (list_.addStored(user)) addRow(user);
        }
        // Results may have been drawn before the stored users were known.
        updateTicks();
        // This comes last because it checks the new user against the stored ones.
        if (preAdded) addPreAdded(*preAdded, stored);
    });
}

// Builds a user from the few fields at hand, through the same parser as a server record, and adds
// it unless something speaks against it. A stored user brings up an alert. One who has meanwhile
// been added from the search results is passed over in silence.
void RestrictionPopup::addPreAdded(const PreAddedUser& preAdded, const std::vector<RestrictedUser>& stored) {
    const RestrictedUser user = api::parseRestrictedUser({{"udid", preAdded.user.udid},
                                                          {"nickname", preAdded.user.nickname},
                                                          {"avatar", preAdded.user.avatar},
                                                          {"userid", preAdded.userid}});
    // Compared by udid, while the list itself matches users by id.
    if (std::ranges::find(stored, user.udid, &RestrictedUser::udid) != stored.end()) {
        creator::showAlert("User " + words_.participle, words_.alreadyListed);
    } else if (!refusesAsModerator(user) && !list_.find(user.id)) {
        addUser(user);
    }
}

void RestrictionPopup::search() {
    // An empty field leaves the earlier results in place.
    if (field_->value().isEmpty()) return;
    // Must come before the new request, which takes this lifetime as its owner. Otherwise a late
    // reply to an earlier search could replace the newer results.
    latestSearch_.reset();
    found_->deleteAllRows();
    found_->scrollToY(0);
    found_->insertRow<LoadingRow>(Notice{"Searching users", 24, Font::light(13), kInk});
    api::get_users_to_block_or_ignore(latestSearch_, field_->value(), [this](const std::vector<RestrictedUser>& users) {
        // The request belongs to latestSearch_ and not to whileOpen(), so the reply can still
        // arrive once the pop-up has begun to close.
        if (!whileOpen().isAlive()) return;
        found_->deleteAllRows();
        for (const RestrictedUser& user : users) {
            // The row refers to list_ itself and so sees later changes, while the callback keeps
            // its own copy of the user for a later tap.
            found_->insertRow<FoundUserRow>(user, list_, Callback<void()>{*this, [this, user] { toggle(user); }});
        }
    });
}

// The moderator check comes before the look at the list, so tapping a moderator in the results
// changes nothing, listed or not. A tap on a row of the lower table goes straight to removeUser().
void RestrictionPopup::toggle(const RestrictedUser& user) {
    if (refusesAsModerator(user)) return;
    if (list_.find(user.id)) {
        removeUser(user.id);
    } else {
        addUser(user);
    }
}

// Not a mere query: a true result has already shown the alert, so call it once for each attempt
// and show nothing more.
bool RestrictionPopup::refusesAsModerator(const RestrictedUser& user) const {
    if (!appInfo().moderators.contains(user.udid)) return false;
    showNativeAlert({"Cannot " + words_.verb + " moderators", "You can not " + words_.verb + " moderators", {"Ok"}});
    return true;
}

// Expects a user whom find() does not return; for one already listed, list_ would stay as it is
// but a second row would appear. The list is changed before the row is made because an
// IgnoredUserRow reads its scope from there.
void RestrictionPopup::addUser(const RestrictedUser& user) {
    list_.add(user);
    addRow(user);
    // addRow() appends, so the last row is the new one.
    listed_->scrollToRow(*listed_->rows().back());
    updateTicks();
}

void RestrictionPopup::addRow(const RestrictedUser& user) {
    // Keeps a copy of the id, since `user` may be gone when the row is tapped.
    const Callback<void()> onChosen{*this, [this, id = user.id] { removeUser(id); }};
    if (kind_ == Restriction::Block) {
        listed_->insertRow<CompactUserRow>(user, 100ms, onChosen);
    } else {
        listed_->insertRow<IgnoredUserRow>(user, list_, onChosen);
    }
}

void RestrictionPopup::removeUser(const QString& id) {
    list_.remove(id);
    // Asks for the base class of both kinds of row that addRow() makes.
    if (auto* row = listed_->findRow<CompactUserRow>([&id](const auto& each) { return each.user().id == id; })) {
        // `id` may belong to the callback of the very row that is deleted here, so do not read it
        // after this line.
        listed_->deleteRow(*row);
        listed_->scrollToY(listed_->getContentPosition());  // Back within the limits of the shorter list.
    }
    updateTicks();
}

void RestrictionPopup::updateTicks() const {
    // Every result is refreshed, not just the tapped one, because a change may also come from the
    // lower table or the stored users.
    for (FoundUserRow* row : found_->rowsOf<FoundUserRow>()) row->updateTick();
}

// Sends the list with its statuses and holds the progress alert until an answer comes. Success
// closes the pop-up. Failure only takes the alert away, so the edits remain and Save can be
// pressed again.
void RestrictionPopup::save() {
    progress_ = creator::showProgress("", "Updating " + words_.participle + " users..");
    const auto saved = [this] {
        progress_.reset();
        close();
    };
    api::saveRestricted(*this, kind_, list_, saved, [this] { progress_.reset(); });
}

}  // namespace

void blockedusers::make(Group& screen, const std::optional<PreAddedUser>& preAdded) {
    // `screen` is passed twice: it holds the pop-up and is also what gets blurred behind it.
    screen.add<RestrictionPopup>(screen, Restriction::Block, preAdded);
}

void ignoredusers::make(Group& screen, const std::optional<PreAddedUser>& preAdded) {
    screen.add<RestrictionPopup>(screen, Restriction::Ignore, preAdded);
}

}  // namespace tollundra::users
