/*
 * Runs a paged list of servers and asks for the status of each one as its row is added. The
 * constructor gives the list its table and the callbacks from source(), and entered() starts the
 * loading. The list fetches pages through the first callback and hands servers to addRow() through
 * the second. The status comes later and goes straight to its row.
 */
#include "uploads/servers/servers_screen.h"

#include "framework/bars/platform_tabs.h"
#include "framework/list_padding.h"
#include "framework/rate_app.h"
#include "uploads/api.h"
#include "uploads/sections.h"
#include "uploads/seedlist/list_kind.h"
#include "uploads/servers/server_row.h"

namespace tollundra::uploads {
namespace {

TableViewOptions tableOptions() {
    // The height leaves out the sub menu above and the platform tabs below, so that no row is
    // hidden behind the tabs.
    return {.top = kBelowSubMenu,
            .height = screenHeight() - kBelowSubMenu - PlatformTabs::kHeight,
            .bottomPadding = creator::getPadding().bottompadding,
            .hideScrollBar = true};
}

Paging pagingOf(const SceneProperties& query) {
    // An empty result means something else after a search than without one, hence the two texts.
    return slideshowPaging("Fetching servers", query.searchString.isEmpty()
                                                   ? "No servers available yet. Upload yours today!"
                                                   : "No servers found");
}

}  // namespace

ServersScreen::ServersScreen()
    : FramedScreen(screens::kServers, {.button = FrameButton::Menu, .collapses = true, .masked = true}),
      list_(*this, addTable(tableOptions()), pagingOf(entry()), source()) {
    addBars();
    rateapp::checkHasRated();
}

// Runs while list_ is still being constructed, so it may only wrap callbacks and must not use the
// list itself.
UploadList::Source ServersScreen::source() {
    const auto fetch = [this](PageRange range, UploadList::OnPage onPage) {
        api::getListPage(*this, entry(), range, std::move(onPage));
    };
    return {.fetch = {*this, fetch}, .addRows = {*this, [this](const UploadPtr& server) { addRow(server); }}};
}

void ServersScreen::addRow(const UploadPtr& server) {
    // Holds the pointer by value, since a tap comes long after this call has returned.
    const Callback<void()> open{visit(), [this, server] { openUpload(list_, server, std::nullopt); }};
    auto& row = list_.table().insertRow<ServerRow>(server, open);
    // The answer reaches the row by reference, so it may only run while the row exists.
    api::getMinecraftServerInfo(row, *server, [&row](ServerInfo status) { row.setStatus(std::move(status)); });
}

// Needs the table of list_, so the constructor calls it from its body, after the members are
// built.
void ServersScreen::addBars() {
    addSectionButtons(toolbar(), {{section::kAll}, {section::kWhatsHot, "hotservers"}}, entry().section,
                      {visit(), [this](const QString& section) { switchSection(entry(), section); }});
    addUploadButton(toolbar(), entry());
    addSubMenu({.choices = sortChoicesOf(entry()), .list = &list_.table(), .startsPlain = true});
    contentLayer().add<PlatformTabs>(PlatformTabsOptions{.extraSortOptions = entry().extraSortOptions});
}

}  // namespace tollundra::uploads
