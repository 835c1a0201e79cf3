/*
 * Fills a list with three table rows for each upload: a header, the upload itself and a gap. The
 * list fetches pages and adds rows through the callbacks from source(), and calls startWatching()
 * after the rows. When an upload has been in sight long enough, its row's watch calls countView().
 * That marks the upload as seen, fades its banner and asks the server to count the view.
 */
#include "uploads/stream/stream_screen.h"

#include "framework/list_padding.h"
#include "framework/people/profile_link.h"
#include "framework/rate_app.h"
#include "uploads/api.h"
#include "uploads/sections.h"
#include "uploads/stream/stream_header_row.h"
#include "uploads/stream/stream_row.h"

namespace tollundra::uploads {
namespace {

constexpr double kSpacing = 16;

FrameOptions frameOf(const SceneProperties& query) {
    return {
        .title = query.pageLabel, .levelKeys = ownerListKeys(), .keepsPage = true, .collapses = true, .masked = true};
}

TableViewOptions tableOptions() {
    return {.top = kBelowSubMenu, .bottomPadding = creator::getPadding().bottompadding, .hideScrollBar = true};
}

Paging pagingOf(const SceneProperties& query) {
    // Without a search, an empty stream means that there is nothing to show from followed users;
    // with one, only that nothing matched.
    return slideshowPaging("Fetching stream", query.searchString.isEmpty()
                                                  ? "No uploads by users you follow yet. Follow more users today!"
                                                  : "No uploads found");
}

}  // namespace

StreamScreen::StreamScreen()
    : FramedScreen(screens::kStream, frameOf(creator::getSceneProperties())),
      list_(*this, addTable(tableOptions()), pagingOf(entry()), source()) {
    addSubMenu({.list = &list_.table()});
    rateapp::checkHasRated();
}

UploadList::Source StreamScreen::source() {
    const auto fetch = [this](PageRange range, UploadList::OnPage onPage) {
        api::getStreamPage(*this, entry(), range, std::move(onPage));
    };
    return {.fetch = {*this, fetch},
            .addRows = {*this, [this](const UploadPtr& upload) { addRows(upload); }},
            .afterRows = {*this, [this](const ListPage&) { startWatching(); }}};
}

void StreamScreen::addRows(const UploadPtr& upload) {
    // Both callbacks below copy the script and the pointer, because taps come after this call has
    // returned.
    const QString script = api::listScript(section::kStream);
    const auto openProfile = [this, upload, script] {
        list_.goDeeper(screens::kProfile, profileKeys(upload->uploader()), script);
    };
    const auto open = [this, upload, script] { openUpload(list_, upload, script); };

    TableView& table = list_.table();
    // Whether the upload is new is settled here, when the row is made; after that only markSeen()
    // changes it.
    auto& header =
        table.insertRow<StreamHeaderRow>(upload, !seen_.contains(*upload), Callback<void()>(visit(), openProfile));
    auto& row = table.insertRow<StreamRow>(upload, Callback<void()>(visit(), open));
    // The row's watch reaches the header by reference, so the header must live as long as the row.
    row.dwell().setOnViewed({visit(), [this, upload, &header, &row] { countView(upload, header, row); }});
    table.insertRow(clearRow(kSpacing));
}

// The first page counts as a movement of the list, since nobody has to scroll to see it.
void StreamScreen::startWatching() {
    // The exchange sets the flag and returns its old value, so only the first call gets past this
    // line. Rows of later pages start their wait when the list moves.
    if (std::exchange(isWatching_, true)) return;
    list_.fetchNextIfNear();
    // Rows out of sight need no check here, since start() ignores them.
    for (StreamRow* row : list_.table().rowsOf<StreamRow>()) row->dwell().start();
}

void StreamScreen::countView(const UploadPtr& upload, StreamHeaderRow& header, StreamRow& row) {
    // The same row can be viewed again after two minutes. append() would not add the id twice
    // either, but it would read the file again to find out.
    if (!seen_.contains(*upload)) seen_.append(*upload);
    header.markSeen();
    api::incrementViews(row, upload->id, [upload, &row](bool wasCounted) {
        // A view that was not counted leaves the number as it is, though the upload stays marked
        // as seen.
        if (!wasCounted) return;
        // The record comes first, because updateViews() takes the number from it.
        ++upload->views;
        row.updateViews();
    });
}

}  // namespace tollundra::uploads
