/*
 * Opens a sheet of links from a tap on a text and leads to the upload or user behind the chosen
 * one. linkToSeedLinks() parses the links once, and each tap builds a LinkSheet with a LinkRow for
 * each of them. A chosen row calls follow(), which looks the target up behind an activity
 * indicator and ends in openUpload(), openUser() or, on failure, just the sheet again. Both open
 * methods hide the indicator first, and run beforeChangingScene_ before they leave the screen.
 */
#include "uploadpage/links/link_sheet.h"

#include "core/alerts/alerts.h"
#include "core/globals.h"
#include "core/network/shared_upload.h"
#include "framework/modal_panel.h"
#include "framework/people/profile_link.h"
#include "framework/screen/single_upload.h"
#include "framework/screen_names.h"
#include "framework/widgets/table_view.h"
#include "framework/widgets/tappable.h"
#include "platform/native/activity_indicator.h"
#include "uploadpage/links/api.h"
#include "uploadpage/links/link_row.h"

namespace tollundra::uploadpage {
namespace {

using Links = std::vector<std::shared_ptr<Link>>;

// The header takes 24 of this, which leaves 156: three link rows of 40 and most of a fourth. The
// table scrolls to the rest.
constexpr double kHeight = 180;
constexpr double kHeaderHeight = 24;

void drawHeader(RowView& view) {
    view.add<Text>(At::center(screenWidth() / 2, kHeaderHeight / 2), "Upload links", Font::bold(12), gray(70));
}

class LinkSheet : public ModalPanel {
public:
    LinkSheet(const Links& links, Screen& screen, Callback<void()> beforeChangingScene);

private:
    // The sheet can be closed by a touch outside while a lookup is running, so the indicator has
    // to go here too.
    void willBeRemoved() override { indicator_.reset(); }

    void addTable(const Links& links);

    void follow(const LinkTarget& target);
    void openUpload(const std::shared_ptr<PageTable>& page);
    void openUser(const std::vector<UserSummary>& matches);

    Screen& screen_;
    Callback<void()> beforeChangingScene_;
    Hold indicator_;
};

LinkSheet::LinkSheet(const Links& links, Screen& screen, Callback<void()> beforeChangingScene)
    : ModalPanel({.ease = Ease::OutQuad, .travel = kHeight, .closesOnTouchOutside = true}),
      screen_(screen),
      beforeChangingScene_(std::move(beforeChangingScene)) {
    addTable(links);
}

void LinkSheet::addTable(const Links& links) {
    const double top = screenHeight() - kHeight;
    auto& table = content().add<TableView>(TableViewOptions{.top = top,
                                                            .bgColor = gray(245),
                                                            .clipped = true,
                                                            .bottomPadding = 10,
                                                            .hideScrollBar = true,
                                                            .disableSwipeEvents = true});
    content().add<Line>(0, top, screenWidth(), top, gray(170));
    table.insertRow({.height = kHeaderHeight, .rowColor = gray(232), .lineColor = gray(210), .isCategory = true},
                    {*this, drawHeader});
    const Callback<void(const LinkTarget&)> onChosen{*this, [this](const LinkTarget& target) { follow(target); }};
    // Each link gets its own row and lookup, even when the text repeats it.
    for (const auto& link : links) table.insertRow<LinkRow>(link, onChosen).lookUpTitle();
}

void LinkSheet::follow(const LinkTarget& target) {
    // Rows of invalid links can still be tapped, and there is nothing to look up for them.
    if (target.kind == LinkTarget::Kind::Invalid) return;
    indicator_ = showActivityIndicator();
    const auto failed = [this] { indicator_.reset(); };
    if (target.kind == LinkTarget::Kind::User) {
        api::getUserByUsertag(
            *this, target.value, [this](const auto& matches) { openUser(matches); }, failed);
    } else {
        // Uploads and videos share this lookup, which is given the id alone and not the kind.
        lookUpSharedUpload(
            *this, target.value, [this](const auto& page) { openUpload(page); }, failed);
    }
}

void LinkSheet::openUpload(const std::shared_ptr<PageTable>& page) {
    indicator_.reset();
    // A lookup can succeed without finding an upload; the page is null then.
    if (!page) return showNoSuchUpload();
    globals().didTapURL = true;
    // Has to run before goDeeper(), while the level it is meant to save is still the screen's own.
    beforeChangingScene_();
    screen_.goDeeper(screens::kSeed, singleUploadLevel(page));
}

void LinkSheet::openUser(const std::vector<UserSummary>& matches) {
    indicator_.reset();
    // Anything but one match is refused, including the empty list that an unreadable reply turns
    // into.
    if (matches.size() != 1) {
        creator::showAlert("Oops!",
                           "There doesn't seem to be a user with this usertag. Perhaps the usertag was misspelled?");
        return;
    }
    beforeChangingScene_();
    screen_.goDeeper(screens::kProfile, profileKeys(matches.front()));
}

}  // namespace

void linkToSeedLinks(DisplayObject& text, const QStringList& links, Screen& screen, LinkSheetOptions options) {
    if (links.isEmpty()) return;
    Links parsed;
    for (const QString& link : links)
        parsed.push_back(std::make_shared<Link>(Link{.text = link, .target = parseLink(link)}));

    // The handler keeps the shared Links, so titles found in one opening are there at the next,
    // although the sheet and its rows are new.
    auto open = [parsed = std::move(parsed), &screen, before = options.beforeChangingScene] {
        screen.add<LinkSheet>(parsed, screen, before);
    };
    makeTappable(text, {.handOver = options.handOver, .onRelease = {screen, std::move(open)}});
}

}  // namespace tollundra::uploadpage
