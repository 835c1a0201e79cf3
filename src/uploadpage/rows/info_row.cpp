/*
 * Shows an upload's name, facts, counters, rating, description and date, or the view count in
 * place of rating and counters for a video. The row's height is fixed in the constructor, before
 * anything is drawn, so the measuring helpers must use the same fonts, boxes and spacing as the
 * drawing methods. separatorY() links the two, as both heightOf() and drawDescription() rely on
 * it. updateValues() can redraw the counters alone when a number changes.
 */
#include "uploadpage/rows/info_row.h"

#include <cmath>

#include "core/text/formatting.h"
#include "platform/display/image.h"
#include "uploadpage/links/link_sheet.h"
#include "uploadpage/upload_page.h"
#include "uploadpage/value_zoom.h"
#include "uploads/sections.h"

namespace tollundra::uploadpage {
namespace {

using namespace uploads::category;

constexpr double kMargin = 10;
constexpr double kNameTop = 6;
constexpr double kSeparatorY = 68;
constexpr Font kPlain = Font::light(12);
constexpr Font kStrong = Font::bold(12);
constexpr QColor kPressed{150, 150, 0};
constexpr QColor kFeaturedBlue{59, 179, 239};
constexpr QColor kPendingYellow{164, 142, 18};

// Seeds and servers have a value to copy, which stands behind a label.
QString labelOf(const UploadRecord& upload) {
    // An empty label means that the name is plain text, which cannot be tapped and has more room.
    return upload.category == kSeeds ? "Seed ID" : upload.category == kServers ? "IP" : "";
}

QString nameText(const UploadRecord& upload) {
    // A server's name is its seed field and port joined by a colon.
    return upload.category == kServers ? upload.seed + ':' + QString::number(upload.port) : shownTitle(upload);
}

// On a screen 320 wide this gives 200 without a label and 160 with one.
TextBox nameBox(const UploadRecord& upload) { return {screenWidth() - (labelOf(upload).isEmpty() ? 120 : 160)}; }

TextBox descriptionBox() { return {screenWidth() - 18}; }

QString descriptionOf(const UploadRecord& upload) {
    // Empty lines are dropped before carriage returns become line breaks. Two line feeds in a row
    // therefore shrink to one break, while two carriage returns still leave a blank line.
    return upload.directions.split('\n', Qt::SkipEmptyParts).join('\n').replace('\r', '\n');
}

bool hasStateLine(const UploadRecord& upload) {
    return upload.status == UploadStatus::Featured || upload.status == UploadStatus::Pending;
}

double nameHeight(const UploadRecord& upload) {
    return measureText(nameText(upload), kStrong, nameBox(upload)).height();
}

// The separator gives way to a name that takes many lines.
double separatorY(const UploadRecord& upload) {
    // Counts the lines that drawFacts() will add under the name, so the two have to agree on when
    // a line appears.
    const int linesBelow = int{!upload.worldType.isEmpty()} + int{hasStateLine(upload)};
    const double line = measureText("A", kStrong).height() + 1;
    // With lines of 16 and one fact, a name 15 high needs 6 + 15 + 16 + 3 = 40 and the separator
    // stays at 68; a name 45 high needs 70 and pushes it down to 70.
    return std::max(kSeparatorY, std::ceil(kNameTop + nameHeight(upload) + linesBelow * line + 3));
}

double heightOf(const UploadRecord& upload) {
    const double description = measureText(descriptionOf(upload), kPlain, descriptionBox()).height();
    // Of the 34, 6 lie between separator and description, and the rest is for the date at the
    // bottom. A separator at 68 and a description 45 high give a row of 147.
    return std::ceil(separatorY(upload) + description + 34);
}

void addCounter(Group& line, const QString& icon, int count, QColor color) {
    // The first counter starts at 0, and each later one 4 after what the line already holds.
    const auto& image = line.add<Image>(At::centerLeft(line.width() + (line.width() > 0 ? 4 : 0), 0), icon, 11, 11);
    line.add<Text>(At::centerLeft(image.right() + 3, 0), QString::number(count), Font::light(11), color);
}

}  // namespace

InfoRow::InfoRow(UploadPage& page) : PageRow(page, heightOf(page.upload()), kWhite), rating_(page) {}

void InfoRow::updateValues() {
    // A row without a view needs no update, since render() calls this method and reads the current
    // numbers.
    if (!view()) return;
    const UploadRecord& upload = page().upload();
    dispose(counters_);
    counters_ = view()->add<Group>();
    if (upload.category == kSkins) addCounter(*counters_, "skinsapplies-icon.png", upload.skinApplied, kInk);
    addCounter(*counters_, "viewsIcon-black.png", upload.views, kInk);
    addCounter(*counters_, "heart-small.png", upload.favorited, kSignalRed);
    // Placed only after it is filled, because the right alignment depends on the final width. The
    // bottom at 64 stays above the separator, which is never higher than 68.
    counters_->place(At::bottomRight(width() - kMargin, 64));
}

void InfoRow::render(RowView& view) {
    passTouchesToList(view.background());
    // The one added here is the same gap that separatorY() counts for each line.
    drawFacts(view, drawName(view) + 1);
    if (page().isVideo()) {
        drawVideoViews(view);
    } else {
        rating_.draw(view);
        updateValues();
    }
    drawDescription(view);

    const QString& date = page().upload().date;
    view.add<Text>(At::bottomCenter(width() / 2, height() - 3),
                   "Uploaded: " + (page().isVideo() ? date : creator::tocalendardate(date.left(10))), Font::light(11),
                   gray(115));
}

// Returns the bottom of the name, where the facts go on. Without a label the text is left plain;
// with one, label and value form a group that can be tapped to enlarge the value.
double InfoRow::drawName(RowView& view) {
    const UploadRecord& upload = page().upload();
    const QString what = labelOf(upload);
    auto& line = view.add<Group>();
    if (what.isEmpty()) {
        return line.add<Text>(At::topLeft(kMargin, kNameTop), nameText(upload), kStrong, kInk, nameBox(upload))
            .bottom();
    }

    auto& label = line.add<Text>(At::topLeft(kMargin, kNameTop), what + ':', kPlain, kInk);
    auto& value =
        line.add<Text>(At::topLeft(label.right() + 3, kNameTop), nameText(upload), kStrong, kInk, nameBox(upload));
    // Holds references to both texts. They are children of `line`, which owns the callbacks.
    const auto highlight = [&label, &value](bool pressed) {
        for (Text* text : {&label, &value}) text->setColor(pressed ? kPressed : kInk);
    };
    makeTappable(line, {.onHighlight = {line, highlight},
                        .onRelease = {line, [this, &line, &value, what] { zoom(line, value, what); }}});
    return value.bottom();
}

// `top` moves down only when a world type is drawn, so the state line closes the gap otherwise. At
// most one state line appears, as separatorY() assumes.
void InfoRow::drawFacts(RowView& view, double top) const {
    const UploadRecord& upload = page().upload();
    if (!upload.worldType.isEmpty()) {
        const auto& label = view.add<Text>(At::topLeft(kMargin, top), "World type:", kPlain, kInk);
        top = view.add<Text>(At::topLeft(label.right() + 3, top), upload.worldType, kStrong, kInk).bottom() + 1;
    }
    if (upload.status == UploadStatus::Featured) {
        view.add<Text>(At::topLeft(kMargin, top), "Featured, verified to work.", kStrong, kFeaturedBlue);
    } else if (upload.status == UploadStatus::Pending) {
        view.add<Text>(At::topLeft(kMargin, top), "Pending", kStrong, kPendingYellow);
    }
}

void InfoRow::drawVideoViews(RowView& view) const {
    const auto& count = view.add<Text>(At::topRight(width() - kMargin, 5),
                                       creator::indentString(page().record().video->views, ','), Font::light(14), kInk);
    view.add<Text>(At::topRight(count.right(), count.bottom()), "Views", Font::light(10), kInk);
}

void InfoRow::drawDescription(RowView& view) {
    const double top = separatorY(page().upload());
    view.add<Rect>(9, top, width() - 18, 1, black(75));
    auto& text =
        view.add<Text>(At::topLeft(kMargin, top + 6), descriptionOf(page().upload()), kPlain, kInk, descriptionBox());
    // The links are looked for in the text as displayed, not in the raw directions, so that they
    // match what descriptionOf() has changed. The page's position is remembered before a link
    // leads to another scene.
    linkToSeedLinks(text, findLinks(text.text()), page(),
                    {.beforeChangingScene = {page(), [&page = page()] { page.rememberPagePosition(); }}});
}

// The line is hidden while its enlarged value is shown and comes back when that is removed. The
// callback is owned by the line it refers to, which a redraw may have replaced by then.
void InfoRow::zoom(Group& line, const Text& value, const QString& what) const {
    line.setVisible(false);
    page().add<ValueZoom>(page().slidingGroup(), value, what).whenRemoved(line, [&line] { line.setVisible(true); });
}

}  // namespace tollundra::uploadpage
