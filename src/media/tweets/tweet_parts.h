// What the timeline's rows and the news screen's teaser both draw of a tweet.
#pragma once

#include "framework/pictures/picture_source.h"
#include "media/tweets/api.h"
#include "platform/display/group.h"
#include "platform/display/text.h"
#include "platform/time/millis.h"

namespace tollundra::media {

inline constexpr double kTweetTextLeft = 60;
inline constexpr Font kTweetFont = Font::light(12);
inline constexpr Millis kTweetFadeIn = 400ms;
inline constexpr Millis kPhotoFadeIn = 800ms;

inline double tweetTextWidth() { return screenWidth() - kTweetTextLeft - 10; }

File avatarFile(const Tweet& tweet);
File photoFile(const Tweet::Photo& photo);
// Deletes the file, so that its picture is downloaded anew.
File emptied(File file);

DisplayObject& addTwitterIcon(Group& parent, At at);
void addTweetAvatar(Group& parent, PictureSource& source, double top);
// The name and the handle, ending before `right`.
void addTweetAuthor(Group& parent, const Tweet& tweet, double top, double right);
// With a `height`, the lines beyond it are cut.
Text& addTweetText(Group& parent, const QString& text, double top, double height = 0);

}  // namespace tollundra::media
