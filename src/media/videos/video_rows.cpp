/*
 * Draws the two kinds of rows in the video list: a video with its thumbnail, texts and rating, and
 * the header of a channel. A video row builds its contents anew at each render but keeps its
 * picture source in between, so that a picture it already has is used again. A touch goes first to
 * the highlight, and a selection then runs the callback the row was given.
 */
#include "media/videos/video_rows.h"

#include "core/text/formatting.h"
#include "framework/lists/notice_rows.h"
#include "framework/pictures/remote_picture.h"
#include "platform/display/image.h"
#include "platform/time/tween.h"
#include "uploads/rows/counters.h"
#include "uploads/rows/title_cut.h"

namespace tollundra::media {
namespace {

constexpr double kThumbnailWidth = 126;
constexpr double kTextLeft = 132;
constexpr int kTitleLimit = 23;
constexpr int kUploaderLimit = 26;
constexpr QColor kRatersColor{249, 246, 0, 200};
constexpr QColor kHeaderColor{72, 98, 118};  // Opaque, since it lies over the rows that scroll by.
constexpr QColor kHeaderLineColor = white(140);

}  // namespace

VideoRow::VideoRow(std::shared_ptr<const VideoRecord> video, VideoRowOptions options)
    : TableRow(clearRow(kHeight)), video_(std::move(video)), options_(std::move(options)) {}

void VideoRow::render(RowView& view) {
    drawThumbnail(view);
    view.add<Rect>(0, kHeight - 1, width(), 1, white(70));
    drawTexts(view);
    if (options_.isNew) view.add<Image>(At::topLeft(0, 6), "newbanner.png", 37, 12);
    // Comes last, when everything is in the view, so that the row fades in as a whole.
    if (options_.fadesIn()) tweenFrom(view, {.time = 300ms, .ease = Ease::InOutQuad, .alpha = 0});
}

void VideoRow::onEvent(RowEvent event) {
    highlight_.follow(*view(), event);
    if (isSelection(event)) options_.onOpen();
}

void VideoRow::drawThumbnail(RowView& view) {
    // A download that failed is tried again.
    if (!thumbnail_ || (thumbnail_->isSettled() && !thumbnail_->hasImage())) {
        thumbnail_.emplace(File::temporary("ytvidthumbnail-" + video_->id + ".jpg"), QStringList{video_->thumbnail});
    }
    // The border takes 68 of the row's 70 units, from 1 to 69, where the dividing line begins.
    auto& frame = view.add<Image>(At::topLeft(0, 1), "seedlistborder.png", kThumbnailWidth, kHeight - 2);
    view.add<RemotePicture>(
        *thumbnail_, kThumbnailWidth, kHeight,
        RemotePictureOptions{
            .missing = "missingthumbnail.png", .spinnerScale = 0.9, .spinnerAlpha = 0.65, .fadeIn = 105ms});
    thumbnail_->fetch({frame, [&frame] { frame.remove(); }});
}

void VideoRow::drawTexts(RowView& view) const {
    // Two limits apply: the title is cut by its characters, and what is still too wide shrinks. In
    // a row 320 wide, 320 - 132 - 4 leaves it 184.
    view.add<Text>(At::topLeft(kTextLeft, 7), cutToCharacters(video_->title, kTitleLimit, "..."), Font::bold(13))
        .shrinkToFit(width() - kTextLeft - 4);
    const QString channel = uploads::cutTitle(video_->uploader, uploads::scaledLimit(kUploaderLimit));
    const auto& uploader = view.add<Text>(At::topLeft(kTextLeft, 26), channel, Font::regular(10), white(190));
    // Placed from the bottom of the line above, as the stars are from this one, so a change of
    // font moves what follows with it.
    const auto& views = view.add<Text>(At::topLeft(kTextLeft, uploader.bottom() + 1),
                                       QString("%1 views").arg(video_->views), Font::light(10), white(175));

    const double y = views.bottom() + 8;
    auto& stars = view.add<uploads::StarStrip>(video_->rating);
    stars.moveTo(kTextLeft + 3, y);
    // The strip's right edge is read here, so the strip must have been moved to its place before.
    view.add<Text>(At::centerLeft(stars.right() + 1, y), QString::number(video_->raters), Font::light(9), kRatersColor);
    view.add<Text>(At::centerRight(width() - 4, y), video_->time_elapsed, Font::light(9), gray(200));
}

ChannelHeaderRow::ChannelHeaderRow(QString uploader)
    : TableRow({.height = 20, .rowColor = kHeaderColor, .lineColor = kHeaderLineColor, .isCategory = true}),
      uploader_(std::move(uploader)) {}

void ChannelHeaderRow::render(RowView& view) {
    view.add<Rect>(width(), 1, kHeaderLineColor);
    view.add<Text>(At::centerLeft(5, height() / 2), creator::firstToUpper(uploader_), Font::bold(12));
}

}  // namespace tollundra::media
