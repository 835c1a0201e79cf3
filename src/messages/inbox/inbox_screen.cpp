/*
 * Lists the user's private conversations page by page and offers a button for composing a new one.
 * The paged list works through the callbacks from source(): one fetches a range, one takes the
 * page as a whole, one adds the row for a record. The page's total has to be stored before the row
 * for loading more is built, because its label reads it.
 */
#include "messages/inbox/inbox_screen.h"

#include "messages/inbox/composer.h"
#include "messages/inbox/conversation_row.h"

namespace tollundra::messages {
namespace {

class LoadMoreRow : public TableRow {
public:
    // The pager is held by reference and so must outlive the row; it is the screen's own list.
    LoadMoreRow(QString label, Pager& pager) : TableRow(clearRow(40)), label_(std::move(label)), pager_(pager) {}

private:
    void render(RowView& view) override {
        view.add<Text>(At::center(width() / 2, height() / 2), label_, Font::light(16));
    }

    void onEvent(RowEvent event) override {
        highlight_.follow(*view(), event);
        if (!isSelection(event)) return;
        pager_.showLoading({.text = "Fetching more"});
        pager_.fetchNext();
    }

    QString label_;
    Pager& pager_;
    RowHighlight highlight_{{.background = ConversationRow::kPressedColor}};
};

}  // namespace

InboxScreen::InboxScreen()
    : FramedScreen(screens::kPmMenu, {.title = "Messages",
                                      .levelKeys = {Key::SearchString, Key::ListPos, Key::Start, Key::Page, Key::Pop},
                                      .collapses = true,
                                      .masked = true,
                                      .barScrollsList = false,
                                      .keepsLayerOrder = true}),
      table_(addTable({.top = kBelowSubMenu})),
      list_(*this, table_, paging(), source()) {
    addSubMenu({.list = &table_});
    toolbar().contents().add<Button>(At::centerRight(screenWidth(), Toolbar::kYCenter), "composenewpm", 50, 50, *this,
                                     [this] { add<Composer>(); });
}

Paging InboxScreen::paging() {
    return {.reach = {},
            .loading = {.text = "Fetching messages", .font = Font::regular(16)},
            .empty = {.text = "No messages", .font = Font::regular(16)},
            .addMoreRow = {*this, [this] { return addLoadMoreRow(); }}};
}

InboxScreen::List::Source InboxScreen::source() {
    const auto fetch = [this](PageRange range, const List::OnPage& onPage) {
        api::fetchPmSessions(*this, entry().searchString, range, onPage);
    };
    const auto addRow = [this](const std::shared_ptr<PmSession>& session) {
        // The captured pointer keeps the session alive until its row reports the deletion. The
        // list must then forget the record as well, or it would still hold a conversation that the
        // table no longer shows.
        table_.insertRow<ConversationRow>(session, Callback<void()>(*this, [this, session] { list_.forget(session); }));
    };
    return {.fetch = {*this, fetch},
            .addRows = {*this, addRow},
            .beforeRows = {*this, [this](const ConversationPage& page) { total_ = page.total; }}};
}

TableRow* InboxScreen::addLoadMoreRow() {
    // With 30 records loaded and a total of 75, this reads "Load more (30 of 75 messages)".
    const QString label = QString("Load more (%1 of %2 messages)").arg(list_.page().records.size()).arg(total_);
    return &table_.insertRow<LoadMoreRow>(label, list_);
}

}  // namespace tollundra::messages
