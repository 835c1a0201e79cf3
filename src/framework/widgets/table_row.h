// The rows of a table view. A row lives as long as it is in the table; its view only while it is near the screen.
#pragma once

#include "platform/display/group.h"
#include "platform/display/shapes.h"

namespace tollundra {

class TableView;

// A quick touch is a Tap. One that rests is a Press, and then a Release unless it turns into a scroll or a swipe.
enum class RowEvent { Press, Tap, Release, SwipeLeft, SwipeRight };

// Whether the user has chosen the row, quickly or slowly.
constexpr bool isSelection(RowEvent event) { return event == RowEvent::Tap || event == RowEvent::Release; }

struct RowOptions {
    double height = 56;
    QColor rowColor = kWhite;
    QColor lineColor = gray(128);
    bool isCategory = false;            // Sticks to the top of the list while the rows after it scroll by.
    bool dontRenderOnTouch = false;     // Keeps its view when a press turns into a scroll.
    bool backgroundStopAtLine = false;  // The background ends above the line.
};

// What a row draws into; its origin is the row's top-left corner. It dies at any scroll, so keep only Refs into it,
// and make it the owner of every callback that touches it.
class RowView : public Group {
public:
    RowView(double width, const RowOptions& options, bool withLine);

    Rect& background() const { return background_; }
    Line* line() const { return line_.get(); }

    // Moves a web view in here. When the table drops this view, the object is parked alive on the stage beyond the
    // screen, for the row's next view to hold again; so keep it in a Scoped.
    void holdNativeObject(DisplayObject& object);

private:
    friend class TableView;

    void parkNativeObject();

    Rect& background_;
    Ref<Line> line_;
    Ref<DisplayObject> nativeObject_;
};

// Derive from it, keep the row's record and state in members, and draw them in render().
class TableRow : public Mortal {
public:
    explicit TableRow(const RowOptions& options = {}) : options_(options) {}
    virtual ~TableRow() = default;

    // From here on, nothing may be used in the row's constructor: it is not in a table yet.
    TableView& table() const { return *table_; }
    // Null while the row is far from the screen.
    RowView* view() const { return view_.get(); }

    double width() const;
    double height() const { return options_.height; }
    bool isCategory() const { return options_.isCategory; }
    bool isTouched() const { return isTouched_; }

    // Counted from 0. It changes as rows come and go: to remember a row, keep a Ref to it.
    size_t index() const { return index_; }
    // The heights of the rows before it.
    double topOffset() const { return topOffset_; }
    // Where it is drawn now, measured from the table's top edge.
    double top() const;
    double bottom() const { return top() + height(); }
    // Where the table's rows ended when this one was inserted.
    double origTop() const { return origTop_; }

    // Throws the view away and draws a new one, and likewise the copy of a category row that sticks to the top.
    void redraw();
    // Moves the later rows, and draws this one anew.
    void setHeight(double height);

protected:
    // Runs for every new view, and for the sticking copy of a category row, which is not view().
    virtual void render(RowView& view) = 0;
    // Only while the row has a view.
    virtual void onEvent(RowEvent /*event*/) {}

private:
    friend class TableView;

    RowOptions options_;
    TableView* table_ = nullptr;
    Ref<RowView> view_;
    size_t index_ = 0;
    double topOffset_ = 0;
    double origTop_ = 0;
    bool needsRedraw_ = false;
    bool isTouched_ = false;
};

// A row too simple for a class of its own. Without functions it is a spacer.
class SimpleRow final : public TableRow {
public:
    explicit SimpleRow(const RowOptions& options, Callback<void(RowView&)> onRender = {},
                       Callback<void(RowEvent)> onEvent = {})
        : TableRow(options), onRender_(std::move(onRender)), onEvent_(std::move(onEvent)) {}

private:
    void render(RowView& view) override { onRender_(view); }
    void onEvent(RowEvent event) override { onEvent_(event); }

    Callback<void(RowView&)> onRender_;
    Callback<void(RowEvent)> onEvent_;
};

}  // namespace tollundra
