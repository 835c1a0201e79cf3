// A list that loads its records from the server page by page, and comes back from a deeper screen without asking again.
// A screen keeps one as a member and calls load() when it has been entered.
#pragma once

#include "core/app_events.h"
#include "framework/lists/pager.h"
#include "framework/screen/screen.h"

namespace tollundra {

// `Page` is a RecordPage, or derives from one. Each reply is a Page, and so is everything loaded so far.
template <class Page>
class PagedList final : public Pager {
public:
    using RecordPtr = typename decltype(Page::records)::value_type;
    using OnPage = std::function<void(const Page&)>;

    struct Source {
        // Sends the request. On failure `onPage` is simply not called.
        Callback<void(PageRange, OnPage onPage)> fetch;
        // Appends the row or rows of one record.
        Callback<void(const RecordPtr&)> addRows;
        // For what a page brings besides its records. A replayed page passes through both as well.
        Callback<void(const Page&)> beforeRows;
        Callback<void(const Page&)> afterRows;
    };

    PagedList(Screen& screen, TableView& table, Paging paging, Source source)
        : Pager(screen.visit(), table, screen.entry(), std::move(paging)), screen_(screen), source_(std::move(source)) {
        page_->taps = screen.entry().taps;
        // A reply that arrives while the screen slides away is dropped, as the screen's own are.
        creator::listenOnce(*this, kClearLocalTimersAndListeners, [this] { requests_.reset(); });
    }

    // Replays the page that this level left for its return, or else asks for the first.
    void load() {
        if (const auto cached = screen_.entry().template cachedPage<Page>()) {
            resumeAfter(static_cast<int>(cached->records.size()));
            take(*cached);
        } else {
            fetch();
        }
    }

    // Starts over with an empty table and a new page, as if the list had just been built from the level as it now
    // stands. What was asked for before is dropped when it arrives.
    void restart() {
        requests_.reset();
        table().deleteAllRows();
        table().scrollToRest(0ms);
        page_ = std::make_shared<Page>();
        page_->taps = screen_.entry().taps;
        Pager::restart(screen_.entry());
        fetch();
    }

    Page& page() const { return *page_; }
    // The owner for the steps of a fetch, which a restart or leaving the screen ends.
    const Mortal& requests() const { return requests_; }

    // The record's present place in the page.
    int indexOf(const RecordPtr& record) const {
        return static_cast<int>(std::ranges::find(page_->records, record) - page_->records.begin());
    }

    // For a record that has left the server's list as well. Delete its rows first.
    void forget(const RecordPtr& record) {
        if (std::erase(page_->records, record) == 0) return;
        noteRemoval();
        if (page_->records.empty()) noteEmptied();
    }

    // Screen::goDeeper, keeping the page and the position for the way back. The page, and the `script` that goes with
    // it, replace this level's own; a page that belongs to a list further down stays under them.
    void goDeeper(const QString& screenName, SceneValues keys, const std::optional<QString>& script = {},
                  Effect effect = Effect::OverFromRightNew) {
        SceneValues own = placeToReturnTo();
        const SceneProperties& entry = screen_.entry();
        SceneValues& holder = !entry.pageTable || entry.cachedPage() ? own : keys;
        holder.pageTable = page_;
        holder.script = script;
        creator::update(own);
        screen_.goDeeper(screenName, std::move(keys), effect);
    }

private:
    void request(PageRange range) override {
        source_.fetch(range, Callback<void(const Page&)>(requests_, [this](const Page& arrived) { take(arrived); }));
    }

    void take(const Page& arrived) {
        {
            const TableView::Batch batch(table());
            beginPage();
            source_.beforeRows(arrived);
            for (const RecordPtr& record : arrived.records) {
                page_->records.push_back(record);
                source_.addRows(record);
            }
            page_->loadMore = arrived.loadMore;
            endPage(arrived.loadMore, page_->records.empty());
        }
        source_.afterRows(arrived);
    }

    Screen& screen_;
    Source source_;
    std::shared_ptr<Page> page_ = std::make_shared<Page>();
    Lifetime requests_;
};

}  // namespace tollundra
