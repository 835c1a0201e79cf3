/*
 * Shows a short scrolling list of labelled check boxes, with the id of the ticked row, or 0, in
 * one field that the rows read as they draw. A tap goes from the row to toggle(), which moves or
 * clears the tick and then tells the owner, while select() sets it silently. Both pass through
 * tick(), so the field and the boxes change together.
 */
#include "uploads/version_list.h"

#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/time/timers.h"

namespace tollundra::uploads {
namespace {

constexpr double kRowHeight = 16;
constexpr double kBoxSize = 12;

}  // namespace

class VersionList::ChoiceRow : public TableRow {
public:
    ChoiceRow(VersionList& list, Choice choice)
        : TableRow({.height = kRowHeight, .rowColor = kTransparent}), list_(list), choice_(std::move(choice)) {}

    int id() const { return choice_.id; }

private:
    void render(RowView& view) override {
        const At box = At::centerRight(width() - 2, kRowHeight / 2);
        // In a row 100 wide, box.x is 98, so the box spans 86 to 98 and the label, at most 82
        // wide, ends by 84.
        view.add<Text>(At::centerLeft(2, box.y), choice_.label, Font::light(10)).shrinkToFit(box.x - kBoxSize - 4);
        view.add<Image>(box, "uncheckedbox.png", kBoxSize, kBoxSize);
        if (list_.selected_ == id()) view.add<Image>(box, "checkedbox.png", kBoxSize, kBoxSize);
    }

    void onEvent(RowEvent event) override {
        view()->background().setFill(list_.highlight_);
        if (event == RowEvent::Press) return;
        // Either way the row is drawn anew after the highlight has shown for 100 ms, since
        // toggle() redraws through tick().
        after(*this, 100ms, [this, event] { isSelection(event) ? list_.toggle(id()) : redraw(); });
    }

    VersionList& list_;
    Choice choice_;
};

VersionList::VersionList(const QRectF& frame, const std::vector<Choice>& choices, Callback<void(int)> onChanged,
                         QColor highlight)
    : TableView({.left = frame.left(),
                 .top = frame.top(),
                 .width = frame.width(),
                 .height = frame.height(),
                 .bgColor = kTransparent,
                 .clipped = true,
                 .noLines = true,
                 .hideScrollBar = true,
                 .disableSwipeEvents = true}),
      onChanged_(std::move(onChanged)),
      highlight_(highlight) {
    for (const Choice& choice : choices) insertRow<ChoiceRow>(*this, choice);
}

void VersionList::select(int id) {
    tick(id);
    // An id without a row, such as 0, leaves no box ticked and scrolls nothing.
    const auto* row = findRow<ChoiceRow>([id](const ChoiceRow& each) { return each.id() == id; });
    if (row && (row->top() < 0 || row->bottom() > frame().height())) scrollToRow(*row);
}

void VersionList::tick(int id) {
    selected_ = id;
    for (const auto& row : rows()) row->redraw();
}

void VersionList::toggle(int id) {
    // With 3 ticked, a tap on 3 passes 0 to the callback, and a tap on 5 passes 5.
    tick(id == selected_ ? 0 : id);
    onChanged_(selected_);
}

}  // namespace tollundra::uploads
