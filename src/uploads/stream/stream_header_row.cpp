/*
 * Draws the uploader on the left of the row, and a banner above the date on the right. The row can
 * be drawn more than once, as it has a sticking copy, so newBanners_ collects the "new" banner of
 * each drawing. markSeen() fades those that are on show and clears isNew_, so that later drawings
 * leave the banner out.
 */
#include "uploads/stream/stream_header_row.h"

#include "framework/avatars/avatar.h"
#include "framework/widgets/tappable.h"
#include "platform/display/text.h"
#include "uploads/rows/place_label.h"
#include "uploads/rows/title_cut.h"

namespace tollundra::uploads {
namespace {

constexpr double kHeight = 40;
constexpr double kMargin = 6;
// The two lines of text are centred at 13 and 27, in a row of 40.
constexpr double kNameY = kHeight / 2 - 7;
constexpr double kPlaceY = kHeight / 2 + 7;
constexpr double kAvatarCell = 3.75;
constexpr double kRoomForDate = 64;  // The widest banner fits there too.

constexpr Font kNameFont = Font::bold(12);
constexpr Font kDetailFont = Font::light(10);
constexpr QColor kDetailColor = black(155);

}  // namespace

StreamHeaderRow::StreamHeaderRow(UploadPtr upload, bool isNew, Callback<void()> onOpenProfile)
    : TableRow({.height = kHeight, .rowColor = kTransparent, .lineColor = kTransparent, .isCategory = true}),
      upload_(std::move(upload)),
      isNew_(isNew),
      onOpenProfile_(std::move(onOpenProfile)) {}

void StreamHeaderRow::markSeen() {
    isNew_ = false;
    // The exchange empties the list, so a second call finds nothing to fade.
    for (const auto& banner : std::exchange(newBanners_, {})) {
        if (banner) tweenTo(*banner, {.time = 700ms, .ease = Ease::OutQuad, .alpha = 0});
    }
}

void StreamHeaderRow::render(RowView& view) {
    passTouchesToList(view.add<Rect>(width(), kHeight));
    drawUploader(view);
    drawBanner(view);
    view.add<Text>(At::centerRight(width() - kMargin, kPlaceY), upload_->date, kDetailFont, kDetailColor);
}

std::optional<BannerKind> StreamHeaderRow::banner() const {
    // The order is the precedence: a featured upload that is also new shows only "featured", and
    // markSeen() then has no banner to fade.
    if (upload_->status == UploadStatus::Featured) return BannerKind::Featured;
    if (upload_->sticky) return BannerKind::Sticky;
    if (isNew_) return BannerKind::New;
    return std::nullopt;
}

void StreamHeaderRow::drawBanner(Group& view) {
    const std::optional<BannerKind> kind = banner();
    if (!kind) return;
    auto& image = view.add<UploadBanner>(At::centerRight(width() - kMargin, kNameY), *kind);
    // Drops references that have become empty, or the list would grow with each drawing.
    std::erase_if(newBanners_, std::logical_not());
    // The other kinds are not kept, because they must stay when the upload has been seen.
    if (kind == BannerKind::New) newBanners_.emplace_back(image);
}

void StreamHeaderRow::drawUploader(Group& view) const {
    auto& uploader = view.add<Group>();
    const double left =
        uploader.add<RoundAvatar>(At::centerLeft(kMargin, kHeight / 2), upload_->avatar, kAvatarCell).right() + kMargin;
    // In a row 320 wide with the texts starting at 48, this leaves 208, so they end at 256, 64
    // short of the right edge.
    const double room = width() - kRoomForDate - left;
    const QString name = cutTitle(upload_->user, scaledLimit(40));
    uploader.add<Text>(At::centerLeft(left, kNameY), elideText(name, kNameFont, room), kNameFont,
                       globals().UIDefaultColorSolid());
    uploader.add<Text>(At::centerLeft(left, kPlaceY), elideText(placeLabel(*upload_), kDetailFont, room), kDetailFont,
                       kDetailColor);
    // Widens the area for taps by 14 units and gives it the row's full height. It has to come
    // after the texts, whose width it measures.
    uploader.add<Rect>(uploader.width() + 14, kHeight, kTransparent);
    makeTappable(uploader, {.onHighlight = dimming(uploader), .onRelease = onOpenProfile_});
}

}  // namespace tollundra::uploads
