/*
 * Builds the upload list that the navigation state describes: the constructor sets up frame, table
 * and bars, and entered starts the loading. From then on the list drives the screen through the
 * callbacks of source, which fetch a range of records, put in the what's hot row, add a row for an
 * upload and, after a page of favourites, may offer a hint. What the bars hold and what the texts
 * say is decided by list_kind and list_texts. A section button leads to another section or, for
 * flagged users, to a different screen.
 */
#include "uploads/seedlist/seed_list_screen.h"

#include "core/app_data.h"
#include "core/display/badge.h"
#include "framework/bars/platform_tabs.h"
#include "framework/list_padding.h"
#include "framework/rate_app.h"
#include "uploads/api.h"
#include "uploads/sections.h"
#include "uploads/seedlist/favorite_row.h"
#include "uploads/seedlist/list_kind.h"
#include "uploads/seedlist/list_texts.h"
#include "uploads/seedlist/overlays.h"
#include "uploads/seedlist/platform_chooser.h"
#include "uploads/seedlist/whats_hot_row.h"

namespace tollundra::uploads {
namespace {

FrameOptions frameOf(const SceneProperties& query) {
    return {
        .title = titleOf(query), .levelKeys = ownerListKeys(), .keepsPage = true, .collapses = true, .masked = true};
}

// Zero without tabs. The table's height and the banner both use this figure, so they agree on the
// room the tabs take.
double tabsHeight(const SceneProperties& query) { return hasPlatformTabs(query) ? PlatformTabs::kHeight : 0; }

TableViewOptions tableOf(const SceneProperties& query) {
    return {.height = screenHeight() - kBelowToolbar - tabsHeight(query),
            .topPadding = kTopPadding,
            .bottomPadding = creator::getPadding().bottompadding};
}

Paging pagingOf(const SceneProperties& query) {
    return {.oncePerLimit = true, .loading = {loadingText(query)}, .empty = {emptyText(query)}};
}

// The flagged users take this list's place on its level, so their back button leads where this one's does.
void swapForFlaggedUsers() {
    using enum Key;
    // Keys that the insert below does not set, such as Sort and Version, would otherwise carry
    // over to the list of users. The category is not removed and so stays in force.
    creator::remove({ExtraSortOptions, IsSearchActive, ListPos, MenuPos, Page, PageLabel, Pop, SearchString, Section,
                     Sort, Start, Version, WorldType});
    creator::dropCachedPage();
    creator::insert({.listPos = 0,
                     .page = screens::kFollowersList,
                     .pageLabel = "Flagged users",
                     .pop = 50,
                     .searchString = "",
                     .section = section::kFlaggedUsers,
                     .start = 0});
    leaveFor(screens::kFollowersList);
}

}  // namespace

// source() runs while list_ is still being constructed, and seen_, declared after it, does not
// exist yet. It may therefore only build callbacks that use these members later, not touch them
// itself.
SeedListScreen::SeedListScreen(const SceneProperties& query)
    : FramedScreen(screens::kSeedList, frameOf(query)),
      list_(*this, addTable(tableOf(query)), pagingOf(query), source()) {
    awaitSectionBackground(*this);
    addBars();
    // The search hint is offered only where no banner was added.
    if (!addBanner(tabsHeight(query))) offerSearchHint(*this);
    // Added after the bars so that it covers them. Until a platform has been stored, every new
    // list screen asks again.
    if (!appdata().defaultPlatform) add<PlatformChooser>();
    rateapp::checkHasRated();
}

void SeedListScreen::entered() {
    list_.load();
    if (entry().category == category::kSeeds) checkForFeatured();
}

UploadList::Source SeedListScreen::source() {
    // The entry is read at each call rather than captured, so a page is requested for the state as
    // it is then.
    const auto fetch = [this](PageRange range, UploadList::OnPage onPage) {
        api::getListPage(*this, entry(), range, std::move(onPage));
    };
    const auto afterRows = [this](const ListPage& page) {
        // A page with a single favourite does not bring up the hint; it takes at least two.
        if (entry().category == category::kFavorites && page.records.size() > 1) offerUnfavoriteHint(*this);
    };
    return {.fetch = {*this, fetch},
            .addRows = {*this, [this](const UploadPtr& upload) { addRow(upload); }},
            .beforeRows = {*this, [this](const ListPage& page) { addWhatsHot(page.upotd); }},
            .afterRows = {*this, afterRows}};
}

void SeedListScreen::addWhatsHot(const UploadPtr& upload) {
    // The upload is noted on the list's page when its row is made, so a later page that brings one
    // again does not add a second row.
    if (!upload || list_.page().upotd) return;
    list_.page().upotd = upload;
    list_.table().insertRowAt<WhatsHotRow>(0, upload, opening(upload));
}

void SeedListScreen::addRow(const UploadPtr& upload) {
    const QString& section = entry().section;
    // The last argument is true for an upload that is not in seen_.
    UploadRowOptions options{.banner = bannerOf(*upload, section, !seen_.contains(*upload)),
                             .showsNotice = section == section::kFlaggedUploads,
                             .onOpen = opening(upload)};
    if (section == section::kFavorites) {
        // This row also gets the list itself, because it has to take its upload out of it once the
        // favourite is removed.
        list_.table().insertRow<FavoriteRow>(upload, std::move(options), list_);
    } else {
        list_.table().insertRow<UploadRow>(upload, std::move(options));
    }
}

Callback<void()> SeedListScreen::opening(const UploadPtr& upload) {
    // The pointer is captured by value, since the reference passed in need not last until the tap.
    // The section, in contrast, is read only when the upload is opened.
    return {visit(), [this, upload] { openUpload(list_, upload, api::listScript(entry().section)); }};
}

void SeedListScreen::addBars() {
    addSectionButtons(toolbar(), sectionButtonsOf(entry()), entry().section,
                      {visit(), [this](const QString& section) { chooseSection(section); }});
    if (hasUploadButton(entry())) addUploadButton(toolbar(), entry());
    addSubMenu({.choices = sortChoicesOf(entry()), .list = &list_.table()});
    if (hasPlatformTabs(entry())) {
        contentLayer().add<PlatformTabs>(PlatformTabsOptions{.extraSortOptions = entry().extraSortOptions});
    }
}

void SeedListScreen::chooseSection(const QString& section) {
    if (section == section::kFlaggedUsers) {
        // Flagged users are not uploads, so they need another screen; the other sections are
        // switched within the upload list.
        swapForFlaggedUsers();
    } else {
        switchSection(entry(), section);
    }
}

// Newly featured seeds are counted on their section's button, until that section has been opened.
void SeedListScreen::checkForFeatured() {
    const QString& platform = entry().platform;
    // Sends the timestamp stored for this platform, or a default value if none has been stored
    // yet.
    api::getLatestFeatured(*this, platform, appdata().featuredBadge.value(platform), [this](const auto& latest) {
        if (latest.count <= 0) return;
        if (entry().section == section::kFeatured) {
            // Storing the latest timestamp is what ends the count for these seeds. In other
            // sections it is left alone, so the badge comes back on the next visit.
            appdata().featuredBadge.insert(entry().platform, latest.timestamp);
            creator::updateAppData();
        } else {
            // On a screen 320 wide the badge is centred at x = 182, a little right of the middle,
            // as the featured section has the second of three buttons.
            creator::makeBadge(toolbar().contents(), QString::number(latest.count), 7)
                .place(At::topCenter(screenWidth() / 2 + 22, 25));
        }
    });
}

}  // namespace tollundra::uploads
