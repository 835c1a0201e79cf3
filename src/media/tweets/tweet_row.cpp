#include "media/tweets/tweet_row.h"

#include "framework/lists/notice_rows.h"
#include "framework/pictures/remote_picture.h"
#include "framework/web_overlay.h"
#include "platform/device/build_settings.h"
#include "platform/time/timers.h"
#include "platform/time/tween.h"
#include "protocol/escaping.h"

namespace tollundra::media {
namespace {

constexpr QColor kLinkBlue(59, 136, 204);

// A photo without its size cannot be laid out, so it stays a link in the text.
Tweet listed(Tweet tweet) {
    if (tweet.photo && !tweet.photo->heightPerWidth) tweet.photo.reset();
    return tweet;
}

// The photo's link is shown above the photo instead.
QString textOf(const Tweet& tweet) {
    if (!tweet.photo) return tweet.text;
    return QString(tweet.text).remove(' ' + tweet.photo->shortLink).remove(tweet.photo->shortLink);
}

double photoHeight(const Tweet::Photo& photo) { return photo.heightPerWidth.value_or(0) * tweetTextWidth(); }

double heightOf(const Tweet& tweet) {
    const auto measure = [](const QString& text) { return measureText(text, kTweetFont, {tweetTextWidth()}).height(); };
    const double height = 60 + std::max(0.0, measure(textOf(tweet)) - 30);
    return tweet.photo ? height + 22 + measure(tweet.photo->shortLink) + photoHeight(*tweet.photo) : height;
}

QString pageOf(const Tweet& tweet) {
    return buildSettings().twitterRoot + "#!/" + urlEscape(tweet.screenName) + "/status/" + urlEscape(tweet.id);
}

}  // namespace

TweetRow::TweetRow(const Tweet& tweet)
    : TableRow(clearRow(heightOf(listed(tweet)))),
      tweet_(listed(tweet)),
      avatar_(avatarFile(tweet), {tweet.avatarAddress}) {
    if (const auto& photo = tweet_.photo) photo_.emplace(emptied(photoFile(*photo)), QStringList{photo->address});
}

void TweetRow::slideDown(double distance) {
    if (card_) tweenFrom(*card_, {.time = 200ms, .ease = Ease::OutCubic, .y = -distance});
}

void TweetRow::render(RowView& view) {
    card_ = view.add<Group>();
    card_->add<Rect>(width(), height());
    card_->add<Rect>(kTweetTextLeft, height() - 1, width() - kTweetTextLeft, 1, black(40));

    auto& content = card_->add<Group>();
    content_ = content;
    addTweetAvatar(content, avatar_, 10);
    addTweetAuthor(content, tweet_, 9, width() - 10);
    const auto& text = addTweetText(content, textOf(tweet_), 26);
    if (photo_) drawPhoto(content, text.bottom() + 10);
    if (std::exchange(isFirstAnim_, false)) tweenFrom(content, {.time = kTweetFadeIn, .alpha = 0});
}

void TweetRow::drawPhoto(Group& content, double top) {
    auto& link = addTweetText(content, tweet_.photo->shortLink, top);
    link.setColor(kLinkBlue);

    auto& picture = content.add<RemotePicture>(At::topLeft(kTweetTextLeft, link.bottom() + 2), *photo_,
                                               tweetTextWidth(), photoHeight(*tweet_.photo),
                                               RemotePictureOptions{.darkSpinner = true, .fadeIn = kPhotoFadeIn});
    // The photo fades in the first time it is shown, which may be long after the row was first drawn.
    if (photo_->isSettled() && isFirstAnimImage_) tweenFrom(picture, {.time = kPhotoFadeIn, .alpha = 0});
    photo_->fetch({picture, [this, &picture] {
                       isFirstAnimImage_ = false;
                       if (!photo_->hasImage()) picture.add<Text>("Failed to fetch image", kTweetFont, black(100));
                   }});
}

void TweetRow::onEvent(RowEvent event) {
    content_->setAlpha(0.5);
    if (!isSelection(event)) return;
    after(*content_, 100ms, [this] { content_->setAlpha(1); });
    showWebOverlay(tweet_.screenName, pageOf(tweet_));
}

}  // namespace tollundra::media
