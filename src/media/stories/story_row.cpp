#include "media/stories/story_row.h"

#include <cmath>

#include "core/edition.h"
#include "core/globals.h"
#include "framework/lists/notice_rows.h"
#include "framework/pictures/remote_picture.h"
#include "framework/web_overlay.h"
#include "framework/widgets/tappable.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/time/timers.h"
#include "platform/time/tween.h"

namespace tollundra::media {
namespace {

constexpr double kMargin = 6;
constexpr double kTitleGapWithoutPicture = 4;
constexpr double kTitleLineGap = 8;
constexpr QSizeF kNotchSize(45, 5);
constexpr Millis kFadeIn = 400ms;
constexpr Font kBodyFont = Font::light(12);
constexpr QColor kInk = gray(40);
constexpr QColor kPressedLink(255, 192, 0);

double pictureHeightOf(const Story& story) { return story.picture ? std::floor(162 * globals().scaleFrom320) : 0; }

TextBox bodyBox() { return {.width = screenWidth() - 2 * kMargin}; }

double heightOf(const Story& story, const StoryStyle& style) {
    double height = style.frameHeight + pictureHeightOf(story);
    for (const QString& paragraph : paragraphsOf(story.text)) {
        height += measureText(paragraph, kBodyFont, bodyBox()).height();
    }
    return height;
}

void appendHeading(TableView& table, const QString& heading, const StoryStyle& style) {
    const At place = At::bottomLeft(kMargin, style.headingHeight - style.headingGap);
    table.insertRow(clearRow(style.headingHeight),
                    {table, [=](RowView& view) { view.add<Text>(place, heading, Font::bold(15)); }});
}

}  // namespace

QStringList paragraphsOf(QString text) { return text.remove('\r').split('\n', Qt::SkipEmptyParts); }

StoryRow::StoryRow(Story story, StoryStyle style)
    : TableRow(clearRow(heightOf(story, style))), story_(std::move(story)), style_(std::move(style)) {
    if (!story_.picture) return;
    // The time keeps caches on the way from answering with an older picture.
    const QString address = creator::getSite() + story_.picture->sitePath + "?t=" + QString::number(unixTime());
    picture_.emplace(File::temporary(story_.picture->cacheName), QStringList{address});
}

void StoryRow::render(RowView& view) {
    const double cardTop = pictureHeightOf(story_);
    if (picture_) drawPicture(view);
    view.add<Rect>(0, cardTop, width(), height() - cardTop);

    const double titleFoot = drawTitleLine(view, cardTop + (picture_ ? style_.titleGap : kTitleGapWithoutPicture));
    double y = view.add<Text>(At::topLeft(kMargin, titleFoot), story_.date, kBodyFont, gray(135)).bottom() + 5;
    for (const QString& paragraph : paragraphsOf(story_.text)) {
        y = view.add<Text>(At::topLeft(kMargin, y), paragraph, kBodyFont, style_.textColor, bodyBox()).bottom();
    }
}

void StoryRow::drawPicture(RowView& view) {
    const double foot = pictureHeightOf(story_);
    view.add<Rect>(width(), foot, white(80));
    // The picture fades in the first time it is shown, which may be long after the row was first drawn.
    const Millis fadeIn = isFirstRender_ ? kFadeIn : 0ms;
    auto& picture = view.add<RemotePicture>(*picture_, width(), foot,
                                            RemotePictureOptions{.missing = "snapshots-noimage.jpg", .fadeIn = fadeIn});
    if (!picture_->isSettled()) {
        picture_->fetch({picture, [this] { isFirstRender_ = false; }});
    } else if (std::exchange(isFirstRender_, false)) {
        tweenFrom(picture, {.time = kFadeIn, .alpha = 0});
    }

    view.add<Image>(At::bottomLeft(0, foot), "snapshots-bgleft.png", kNotchSize.width(), kNotchSize.height());
    view.add<Rect>(At::bottomRight(width(), foot), width() - kNotchSize.width(), kNotchSize.height());
}

double StoryRow::drawTitleLine(RowView& view, double top) const {
    auto& title = view.add<Text>(At::topLeft(kMargin, top), story_.title, Font::bold(14), kInk);
    const double centerY = title.centerY();

    double right = width() - kTitleLineGap;
    if (story_.link) {
        right = drawLink(view, centerY).left() - kTitleLineGap;
    } else if (!style_.withoutLink.isEmpty()) {
        const At place = At::centerRight(width() - kMargin, centerY);
        right = view.add<Text>(place, style_.withoutLink, kBodyFont, gray(75)).left() - kTitleLineGap;
    }
    if (const auto& tag = story_.tag) {
        right = view.add<Text>(At::centerRight(right, centerY), tag->text, Font::bold(9), tag->color).left() - kMargin;
    }
    title.setText(elideText(story_.title, title.font(), right - kMargin));
    return title.bottom();
}

DisplayObject& StoryRow::drawLink(RowView& view, double centerY) const {
    auto& label = view.add<Text>(At::centerRight(width() - kMargin, centerY), "Read more", kBodyFont, kInk);
    const auto highlight = [&label](bool pressed) { label.setColor(pressed ? kPressedLink : kInk); };
    makeTappable(label, {.onHighlight = {label, highlight},
                         .onRelease = {*this, [this] { showWebOverlay(style_.pageTitle, *story_.link); }}});
    return label;
}

void appendStory(TableView& table, Story story, const StoryStyle& style) {
    const size_t earlier = table.rowsOf<StoryRow>().size();
    if (earlier < 2) appendHeading(table, earlier == 0 ? style.firstHeading : style.laterHeading, style);
    table.insertRow<StoryRow>(std::move(story), style);
}

}  // namespace tollundra::media
