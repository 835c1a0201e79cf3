/*
 * Shows the reasons as table rows and reports the chosen one as the panel closes. A row writes its
 * reason to the picker's `chosen_`, has the rows redrawn and calls `leave`; a touch beside the
 * list calls `leave` directly. Rows keep no chosen state of their own but compare their text with
 * `chosen_` when they are drawn, so equal reasons would all be marked.
 */
#include "uploadpage/reports/reason_picker.h"

#include "core/display/touch_blocker.h"
#include "core/masks/masks.h"
#include "framework/lists/row_highlight.h"
#include "platform/display/image.h"
#include "platform/time/timers.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kHeight = 178;
constexpr double kRowHeight = 40;
constexpr double kFadedEdge = 20;
// Serves both as the highlight's linger and as the wait before a choice takes effect, so the two
// stay in step.
constexpr Millis kLinger = 50ms;
constexpr HighlightLook kHighlight{.background = gray(217), .text = kWhite, .linger = kLinger};

}  // namespace

// Without a reason it is the placeholder, which cannot be chosen.
class ReasonPicker::Row final : public TableRow {
public:
    Row(ReasonPicker& picker, QString reason)
        : TableRow({.height = kRowHeight, .lineColor = gray(225)}), picker_(picker), reason_(std::move(reason)) {}

private:
    void render(RowView& view) override {
        const At middle = At::center(width() / 2, kRowHeight / 2);
        if (reason_.isEmpty()) {
            view.add<Text>(middle, kNoReasonLabel, Font::light(15), gray(150));
            return;
        }
        const bool isChosen = reason_ == picker_.chosen_;
        // Leaves 35 free on either side of the centred text. The check mark takes up the last 28
        // on the right, 18 for itself and 10 for its margin, so a long reason cannot run into it.
        view.add<Text>(middle, reason_, Font::light(15), gray(isChosen ? 0 : 70)).shrinkToFit(width() - 70);
        if (isChosen) view.add<Image>(At::centerRight(width() - 10, kRowHeight / 2), "checkMark.png", 18, 18);
    }

    void onEvent(RowEvent event) override {
        highlight_.follow(*view(), event);
        // The wait lets the highlight be seen before the panel starts to close. The placeholder
        // row is highlighted too but goes no further.
        if (isSelection(event) && !reason_.isEmpty()) after(*this, kLinger, [this] { choose(); });
    }

    void choose() {
        picker_.chosen_ = reason_;
        // All rows are redrawn, since the one chosen before has to lose its mark as this one gains
        // it.
        for (Row* row : table().rowsOf<Row>()) row->redraw();
        picker_.leave();
    }

    ReasonPicker& picker_;
    QString reason_;
    RowHighlight highlight_{kHighlight};
};

ReasonPicker::ReasonPicker(const QStringList& reasons, QString chosen, Callback<void(const QString&)> onLeaving)
    : ModalPanel({.travel = kHeight}), chosen_(std::move(chosen)), onLeaving_(std::move(onLeaving)) {
    // Leaving this way hands back `chosen_` unchanged, so an earlier choice survives.
    creator::newImage(content()).onTouch(*this, [this](const Touch& touch) {
        if (touch.isOver()) leave();
        return true;
    });
    // The rows fade out at both ends; at the foot they do so into white, not into the dark page.
    content().add<Rect>(0, screenHeight() - kHeight / 2, screenWidth(), kHeight / 2, kWhite);
    // On a screen 480 high the list runs from 302 to the foot, and the white behind it starts
    // halfway down, at 391. The bottom padding equals the faded edge, which lets the last row
    // scroll clear of it.
    auto& list = content().add<TableView>(TableViewOptions{.top = screenHeight() - kHeight,
                                                           .height = kHeight,
                                                           .mask = masks::load(masks::fadingList()),
                                                           .bottomPadding = kFadedEdge,
                                                           .hideScrollBar = true,
                                                           .disableSwipeEvents = true});
    // The empty reason makes the placeholder row at the head of the list.
    list.insertRow<Row>(*this, QString());
    for (const QString& reason : reasons) list.insertRow<Row>(*this, reason);
}

void ReasonPicker::leave() {
    // The caller hears the reason before the closing starts.
    onLeaving_(chosen_);
    close();
}

}  // namespace tollundra::uploadpage
