#include "media/tweets/tweet_parts.h"

#include "framework/pictures/remote_picture.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"

namespace tollundra::media {
namespace {

constexpr double kAvatarSide = 40;

File cacheFile(const QString& key) { return File::temporary("twitterimages-" + key + ".jpg"); }

}  // namespace

File avatarFile(const Tweet& tweet) { return cacheFile(tweet.screenName); }

File photoFile(const Tweet::Photo& photo) { return cacheFile(photo.id); }

File emptied(File file) {
    file.remove();
    return file;
}

DisplayObject& addTwitterIcon(Group& parent, At at) { return parent.add<Image>(at, "twitterIcon.png", 18, 15); }

void addTweetAvatar(Group& parent, PictureSource& source, double top) {
    const RemotePictureOptions look{.spinnerScale = 0.8, .spinnerAlpha = 0.5, .darkSpinner = true};
    auto& avatar = parent.add<RemotePicture>(At::topLeft(10, top), source, kAvatarSide, kAvatarSide, look);
    avatar.setMask(Mask::load(File::asset("mask-avatar5.png"), 0.5), {kAvatarSide / 2, kAvatarSide / 2});
    source.fetch({avatar, [&avatar, &source] {
                      if (!source.hasImage()) avatar.add<Rect>(kAvatarSide, kAvatarSide, gray(175));
                  }});
}

void addTweetAuthor(Group& parent, const Tweet& tweet, double top, double right) {
    constexpr Font kNameFont = Font::bold(13);
    const auto& name =
        parent.add<Text>(At::topLeft(kTweetTextLeft, top), elideText(tweet.name, kNameFont, right - kTweetTextLeft),
                         kNameFont, black(215));
    const double left = name.right() + 2;
    parent.add<Text>(At::topLeft(left, top + 0.5), elideText('@' + tweet.screenName, kTweetFont, right - left),
                     kTweetFont, black(100));
}

Text& addTweetText(Group& parent, const QString& text, double top, double height) {
    return parent.add<Text>(At::topLeft(kTweetTextLeft, top), text, kTweetFont, black(175),
                            TextBox{tweetTextWidth(), height});
}

}  // namespace tollundra::media
