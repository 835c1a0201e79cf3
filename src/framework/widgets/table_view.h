// A vertical list of any length. Only the rows near the screen have views, and a frame's work depends only on those.
#pragma once

#include "framework/widgets/scroll_view.h"
#include "framework/widgets/table_row.h"

namespace tollundra {

struct TableViewOptions {
    double left = 0;
    double top = 0;
    std::optional<double> width;  // By default the view takes the rest of the screen.
    std::optional<double> height;

    QColor bgColor = kWhite;   // A transparent background takes touches all the same.
    std::optional<Mask> mask;  // Centred on the view. Without one, rows show beyond the view,
    bool clipped = false;      // unless this cuts them at the view's edges.

    double topPadding = 0;
    double bottomPadding = 0;  // Room below the last row.
    double categoryYPos = 0;   // Where category rows stick.
    bool noLines = false;
    bool hideScrollBar = false;
    QColor scrollBarColor = black(128);
    bool disableSwipeEvents = false;

    // How far beyond the view rows are drawn. A row is drawn while any of it lies within, so a tall row needs no more.
    double renderThresh = 200;
    double friction = kScrollFriction;
    double maxVelocity = 10;  // Units per millisecond.
};

class TableView : public ScrollView {
public:
    using Rows = std::vector<std::unique_ptr<TableRow>>;

    // Holds back all drawing while it exists: for filling the table and then jumping somewhere.
    class [[nodiscard]] Batch {
    public:
        explicit Batch(TableView& table);
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        TableView& table_;
    };

    explicit TableView(const TableViewOptions& options = {});

    // Makes a row at the end, and draws it at once if it lies near the screen.
    template <std::derived_from<TableRow> Row, class... Args>
    Row& insertRow(Args&&... args) {
        return insertRowAt<Row>(rows_.size(), std::forward<Args>(args)...);
    }

    // Before the row that has this index: `insertRowAt<Reply>(comment.index() + 1, ...)`.
    template <std::derived_from<TableRow> Row, class... Args>
    Row& insertRowAt(size_t index, Args&&... args) {
        auto row = std::make_unique<Row>(std::forward<Args>(args)...);
        Row& inserted = *row;
        adoptRow(index, std::move(row));
        return inserted;
    }

    // `insertRow({.height = 40}, {*this, [this](RowView& view) { ... }})`
    SimpleRow& insertRow(const RowOptions& options, Callback<void(RowView&)> onRender = {},
                         Callback<void(RowEvent)> onEvent = {}) {
        return insertRowAt(rows_.size(), options, std::move(onRender), std::move(onEvent));
    }
    SimpleRow& insertRowAt(size_t index, const RowOptions& options, Callback<void(RowView&)> onRender = {},
                           Callback<void(RowEvent)> onEvent = {}) {
        return insertRowAt<SimpleRow>(index, options, std::move(onRender), std::move(onEvent));
    }

    // The row is dead at once but freed later, so it may delete itself. Deleting it twice is harmless.
    void deleteRow(TableRow& row);
    void deleteAllRows();

    const Rows& rows() const { return rows_; }
    size_t rowCount() const { return rows_.size(); }

    // The rows of one class, in order. Rows may be inserted and deleted while walking the result.
    template <std::derived_from<TableRow> Row>
    std::vector<Row*> rowsOf() const {
        std::vector<Row*> found;
        for (const auto& row : rows_) {
            if (auto* typed = dynamic_cast<Row*>(row.get())) found.push_back(typed);
        }
        return found;
    }

    // The first row of that class that matches, or null.
    template <std::derived_from<TableRow> Row>
    Row* findRow(const std::function<bool(const Row&)>& matches = {}) const {
        const auto candidates = rowsOf<Row>();
        const auto found = std::ranges::find_if(candidates, [&](const Row* row) { return !matches || matches(*row); });
        return found == candidates.end() ? nullptr : *found;
    }

    // The drawn row at this height of the screen, or null.
    TableRow* getRowAtCoordinate(double screenY) const;
    // Sends the row a Tap.
    void dispatchRowTouch(TableRow& row) { send(row, RowEvent::Tap); }

    // The heights of all rows.
    double virtualContentHeight() const { return virtualContentHeight_; }
    double contentHeight() const override { return virtualContentHeight_; }

    // Stops at the top padding, and where the last row meets the view's bottom. An animated move blocks touches. Use
    // these three: the moves inherited from ScrollView leave the rows where they are until the next reRender().
    void scrollToY(double y, Millis time = 0ms, Ease ease = Ease::OutCubic, Callback<void()> onComplete = {});
    void scrollToRow(const TableRow& row, Millis time = 0ms, Ease ease = Ease::OutCubic);
    void scrollToBottom(Millis time, Callback<void()> onComplete = {}) override;
    // Like scrollToY(), but goes as far as a finger could: into the bottom padding.
    void scrollWithinLimits(double y, Millis time);
    void scrollToRest(Millis time) override { scrollToY(topPadding(), time); }
    void extendTopTo(double y) override;

    // Brings the views in line with the content's position: moves them, and makes and drops them as needed.
    void reRender();
    // The copy of a category row that sticks to the top, if one does.
    RowView* fixedCategory() const { return header_.get(); }
    void reRenderFixedCategory();

private:
    friend class TableRow;

    // What the present touch can still become.
    struct Gesture {
        Ref<TableRow> row;
        Millis start{};
        bool canSwipe = false;
        bool canSelect = false;
    };

    void moveContentTo(double y, Millis time, Ease ease, Callback<void()> onComplete);
    void willBeRemoved() override;

    void adoptRow(size_t index, std::unique_ptr<TableRow> row);
    void retireRow(std::unique_ptr<TableRow> row);
    void layOutFrom(size_t index);
    void redrawRow(TableRow& row);

    void placeRows();
    void placeRow(TableRow& row, size_t slot);
    void placeHeader();
    RowView& addView(Group& layer, size_t slot, const TableRow& row) const;
    static void dropView(const Ref<RowView>& view);

    void report(const ScrollEvent& event) override;
    bool followsFinger() const override { return !gesture_.canSwipe; }
    void beginGesture(const Touch& touch);
    void moveGesture(const Touch& touch);
    void swipe(TableRow& row, RowEvent direction);
    void endGesture();
    void stepGesture();
    void followAnimation();
    static void send(TableRow& row, RowEvent event);

    bool noLines_;
    bool disableSwipeEvents_;
    const double renderThresh_;
    double maxVelocity_;

    Rows rows_;
    Rows deletedRows_;
    std::vector<TableRow*> categories_;  // In order.
    std::vector<Ref<TableRow>> window_;  // The rows near the screen, in order.
    double virtualContentHeight_ = 0;
    double placedAt_ = 0;  // The content's position when the views were last placed.
    Ref<RowView> header_;
    Ref<TableRow> headerRow_;
    int renderHolds_ = 0;
    bool renderIsDue_ = false;

    Gesture gesture_;
    bool isScrolling_ = false;
    Handle gestureFrames_;
    Handle rowTimer_;
};

}  // namespace tollundra
