#include "media/news/teaser_row.h"

#include "core/display/spinner.h"
#include "core/globals.h"
#include "framework/widgets/follow_scrolling.h"
#include "platform/display/capture.h"
#include "platform/display/image.h"
#include "platform/time/tween.h"

namespace tollundra::media {
namespace {

constexpr double kLeastHeight = 82;
constexpr double kTextTop = 53;
constexpr double kBlurSigma = 10;

// On a wider screen the tweet takes fewer lines.
double teaserHeight() { return std::max(kLeastHeight, 110 + (screenWidth() - 320) * (1 - globals().scaleFrom320)); }

}  // namespace

TeaserRow::TeaserRow(ScrollView& list, Callback<void()> onOpen)
    : TableRow(
          {.height = teaserHeight(), .rowColor = kTransparent, .lineColor = kTransparent, .dontRenderOnTouch = true}),
      onOpen_(std::move(onOpen)) {
    followScrolling(list, *this, [this] { stretch(); });
    api::getMojangTweets(*this, {.pop = 1}, [this](const TweetPage& page) { take(page); });
}

void TeaserRow::take(const TweetPage& page) {
    hasFetched_ = true;
    if (!page.records.empty()) {
        tweet_ = *page.records.front();
        avatar_.emplace(emptied(avatarFile(*tweet_)), QStringList{tweet_->avatarAddress});
        if (const auto& photo = tweet_->photo) photo_.emplace(emptied(photoFile(*photo)), QStringList{photo->address});
    }
    if (tweetLayer_) showTweet();
}

void TeaserRow::showTweet() {
    drawTweet();
    // Once per visit, whenever the row is in sight.
    if (std::exchange(isFirstAnim_, false)) tweenFrom(*tweetLayer_, {.time = kTweetFadeIn, .alpha = 0});
}

void TeaserRow::render(RowView& view) {
    auto& contents = view.add<Group>();
    contents.add<Rect>(width(), height());
    contents.setAnchor(Anchor::TopCenter);
    contents_ = contents;
    tweetLayer_ = contents.add<Group>();

    const auto& heading =
        contents.add<Text>(At::topLeft(10, 8), "The latest tweets from Mojang & Partners", Font::bold(13), black(215));
    contents.add<Rect>(10, heading.bottom() + 4, width() - 10, 1, black(40));
    addTwitterIcon(contents, At::topRight(width() - 10, 37));

    if (hasFetched_) {
        showTweet();
    } else {
        creator::makeSprite(*tweetLayer_, width() / 2, height() / 2, {.dark = true}).setAlpha(0.5);
    }
}

void TeaserRow::drawTweet() {
    Group& layer = *tweetLayer_;
    layer.removeChildren();
    if (!tweet_) {
        layer.add<Text>(At::center(width() / 2, (height() + 28) / 2), "No tweets yet", kTweetFont, black(175));
        return;
    }

    auto& backdrop = layer.add<Group>();
    if (photo_) photo_->fetch({backdrop, [this, &backdrop] { drawPhoto(backdrop); }});
    addTweetAvatar(layer, *avatar_, 38);
    addTweetAuthor(layer, *tweet_, 36, width() - 32);
    addTweetText(layer, tweet_->text, kTextTop, height() - kTextTop);
}

void TeaserRow::drawPhoto(Group& layer) {
    if (!photo_->hasImage()) return;
    if (blurredPhoto_.isNull()) {
        const QSize size = QSizeF(width(), height()).toSize();
        blurredPhoto_ = blurred(readPicture(photo_->file()).scaled(size), kBlurSigma);
        tweenFrom(layer, {.time = kPhotoFadeIn, .alpha = 0});
    }
    layer.add<Image>(At::topLeft(0, 0), blurredPhoto_, width(), height());
    layer.add<Rect>(width(), height(), white(235));
}

void TeaserRow::onEvent(RowEvent event) {
    if (isSelection(event)) onOpen_();
}

void TeaserRow::stretch() {
    if (!contents_) return;
    const double gap = std::max(0.0, table().getContentPosition() - table().topPadding());
    contents_->setScale(1 + gap / height());
    contents_->setY(-gap);
}

}  // namespace tollundra::media
