/*
 * Shows one link with the title of what it leads to, and a spinner until that title is known.
 * lookUpTitle() asks by the kind of the target, and showTitle() stores the answer in the shared
 * Link and redraws, so the title outlives the row.
 */
#include "uploadpage/links/link_row.h"

#include "core/alerts/alerts.h"
#include "core/display/spinner.h"
#include "core/text/cuts.h"
#include "uploadpage/links/api.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kHeight = 40;
constexpr double kMargin = 10;
constexpr double kTitleY = 13;
constexpr qsizetype kLongestTitle = 46;
constexpr qsizetype kCutTitle = 44;

void warnOfInvalidLink(const QString& whatItMisses) {
    creator::showAlert("Invalid seed link",
                       "The seed link provided is invalid and doesn't lead to " + whatItMisses + '.');
}

}  // namespace

LinkRow::LinkRow(std::shared_ptr<Link> link, Callback<void(const LinkTarget&)> onChosen)
    : TableRow({.height = kHeight, .rowColor = gray(245), .lineColor = gray(220)}),
      link_(std::move(link)),
      onChosen_(std::move(onChosen)) {}

void LinkRow::lookUpTitle() {
    // An empty title means not yet known, so a lookup that brought none is made again at the next
    // opening.
    if (!link_->title.isEmpty()) return;
    const auto show = [this](const QString& title) { showTitle(title); };
    const auto& [kind, value] = link_->target;
    switch (kind) {
        case LinkTarget::Kind::Invalid: warnOfInvalidLink("an upload or user"); break;
        case LinkTarget::Kind::Upload: api::getUploadNameById(*this, value, show); break;
        case LinkTarget::Kind::User: api::getNicknameByUsertag(*this, value, show); break;
        case LinkTarget::Kind::Video:
            // Only this lookup reports a wrong id; the others here pass no failure handler.
            api::getVideoTitle(*this, value, show, [] { warnOfInvalidLink("an upload"); });
            break;
    }
}

void LinkRow::showTitle(const QString& title) {
    // Both limits are in bytes, not characters. A title of 46 bytes stays whole, and one of 47 is
    // cut with 44 as its limit.
    link_->title = byteCount(title) > kLongestTitle ? cutToBytes(title, kCutTitle, "...") : title;
    redraw();
}

void LinkRow::render(RowView& view) {
    const auto addLine = [&](const QString& text, Font font, QColor color, double y) {
        // simplified() turns line breaks and runs of spaces into single spaces, which keeps the
        // text on its one line.
        view.add<Text>(At::centerLeft(kMargin, y), elideText(text.simplified(), font, width() - 2 * kMargin), font,
                       color);
    };
    if (link_->title.isEmpty()) {
        creator::makeSprite(view, kMargin + 8, kTitleY, {.scale = 0.6, .dark = true});
    } else {
        addLine(link_->title, Font::light(14), kBlack, kTitleY);
    }
    addLine(link_->text, Font::light(11), gray(90), 29);
}

void LinkRow::onEvent(RowEvent event) {
    // The highlight goes first, as onChosen_ may lead to another screen.
    highlight_.follow(*view(), event);
    if (isSelection(event)) onChosen_(link_->target);
}

}  // namespace tollundra::uploadpage
