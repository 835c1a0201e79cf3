// The part of a paged list that knows nothing of its records: which page to ask for and when, and the rows at its end.
// The records may be only the tail of a table, below rows of its own.
#pragma once

#include "core/navigation.h"
#include "framework/lists/notice_rows.h"
#include "framework/widgets/table_view.h"

namespace tollundra {

// `pop` records, after the first `start`.
struct PageRange {
    int start = 0;
    int pop = 0;
};

struct Paging {
    // The next page is asked for once the rows end less than this far below the list's top edge. Without a function,
    // only fetchNext() asks.
    std::function<double()> reach = [] { return screenHeight() + 400; };
    // The size of every page but the first; when empty, the first one's.
    std::optional<int> laterPop = 30;
    // After asking, the list must run against a limit, or be scrolled by code, before it asks again.
    bool oncePerLimit = false;

    Notice loading;
    // Appends a row of its own in place of a loading row with `loading`.
    Callback<TableRow*()> addLoadingRow;
    Notice empty;  // Without a text, an empty list shows nothing.
    // Whether an empty list shows its notice even while the server has further pages, in place of the row for them.
    bool emptyOutranksMore = false;
    // Appends the row that stands for further pages, in place of the spinner.
    Callback<TableRow*()> addMoreRow;
    // Whether the first page is followed by a jump to the level's `listPos`.
    bool restoresPosition = true;
    // Added to the position that is stored for the way back.
    double returnShift = 0;
};

class Pager : public Lifetime {
public:
    virtual ~Pager() = default;

    TableView& table() const { return table_; }
    // The page that the next one follows, its start moved by the records that have come and gone above it since.
    PageRange range() const { return range_; }
    bool hasFirstPage() const { return hasFirstPage_; }
    // The notice of an empty list, while it shows.
    const TableRow* emptyNotice() const { return emptyNotice_.get(); }

    // Does nothing while a page is on its way, or after the last.
    void fetchNext();
    // Applies the paging rule without waiting for the list to move.
    void fetchNextIfNear();
    // Shows a loading row with this notice as the list's last row, in place of the present end row.
    void showLoading(const Notice& notice);

    // What the level must store to come back to this place: its position, and a first page as long as all so far.
    SceneValues placeToReturnTo() const;

    // Starts again at the first page, as when the list was built, once its rows have been deleted.
    void restart();
    // The same, from the first page and the position that the level now describes.
    void restart(const SceneProperties& entry);
    // A record has come in above the next page, or has gone.
    void noteInsertion();
    void noteRemoval() { --range_.start; }

protected:
    // Appends the loading row, so rows that stand above the records are inserted before. The list pages only while
    // `visit` lives: a list that slides out with its screen asks for nothing more.
    Pager(const Mortal& visit, TableView& table, const SceneProperties& entry, Paging paging);

    virtual void request(PageRange range) = 0;

    void fetch();
    // For a request that has failed: the next scroll near the end asks for the same page again. A list that does not
    // call it asks for nothing more.
    void pageFailed();
    // Brackets the rows of a page that has arrived.
    void beginPage();
    void endPage(bool loadMore, bool isEmpty);
    // The list goes on as if its first page had been these records.
    void resumeAfter(int recordCount) { range_ = {0, recordCount}; }
    // The last record has gone.
    void noteEmptied();

private:
    void handleScroll(const ScrollEvent& event);
    void showFirstLoading();
    void showEnd(bool isEmpty);

    TableView& table_;
    Paging paging_;
    PageRange first_;
    PageRange range_;
    std::optional<int> formerPop_;  // Of the page before the one on its way.
    double listPos_;
    Ref<TableRow> endRow_;
    Ref<TableRow> emptyNotice_;  // The end row, when it is that notice.
    bool loadMore_ = false;
    bool isFetching_ = false;
    bool hasFirstPage_ = false;
    bool waitsForLimit_ = false;
};

}  // namespace tollundra
