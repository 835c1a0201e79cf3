/*
 * Draws the uploader's picture, name and place into the byline of the page's header, with a follow
 * button unless the upload is the viewer's own. Video pages differ throughout: the picture is the
 * channel's and may have to be asked for, and taps lead to pages about the channel. The follow
 * state is kept in the row and handed to the button at each drawing, so a change needs a redraw.
 */
#include "uploadpage/rows/uploader_row.h"

#include "core/alerts/alerts.h"
#include "core/globals.h"
#include "core/masks/masks.h"
#include "core/text/cuts.h"
#include "framework/avatars/avatar.h"
#include "framework/people/follow_button.h"
#include "framework/pictures/remote_picture.h"
#include "platform/display/image.h"
#include "uploadpage/upload_page.h"
#include "uploadpage/video_pages.h"
#include "uploads/rows/place_label.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kHeight = StretchingHeader::kBylineHeight;
constexpr double kAvatarSide = 28;
constexpr int kNameBytes = 31;
constexpr QColor kPlaceColor = gray(210);
constexpr QColor kPressedColor = gray(80);

// The limit counts bytes, not characters. A plain name of 40 letters becomes its first 31 and
// three dots, while one of 20 stays whole.
QString nameLabel(const QString& name) {
    const QString start = cutToBytes(name, kNameBytes);
    return byteCount(start) == kNameBytes ? start + "..." : name;
}

}  // namespace

// A video has no follow state to wait for. Other uploads show the loading state until
// setFollowerState() is called.
UploaderRow::UploaderRow(UploadPage& page)
    : PageRow(page, kHeight, kTransparent),
      isSubscribed_(page.isVideo() ? FollowState::NotFollowing : FollowState::Loading) {
    if (page.isVideo()) findChannelPicture();
}

void UploaderRow::setFollowerState(FollowState state) {
    isSubscribed_ = state;
    redraw();
}

// Compares with the state in the viewer's data, so the answer is false as long as that data is not
// there.
bool UploaderRow::hasFollowChanged() const {
    const auto& viewer = page().state().viewer;
    return viewer && isSubscribed_ != followStateOf(viewer->isSubscribed);
}

// Needs a record with a video. An address in the record or a file that is not empty settles the
// source at once; otherwise the channel's address is requested and the row redrawn on the answer.
void UploaderRow::findChannelPicture() {
    const VideoRecord& video = *page().record().video;
    const File file = File::temporary("youtubeavatar-" + video.uploader + ".jpg");
    if (video.channelthumbnailurl || file.size() > 0) {
        channelPicture_.emplace(file, QStringList{video.channelthumbnailurl.value_or("")});
        return;
    }
    const auto showFrom = [this, file](const QStringList& addresses) {
        channelPicture_.emplace(file, addresses);
        redraw();
    };
    // A failed request also sets a source, one without addresses, so that drawAvatar() no longer
    // leaves the place blank.
    api::getChannelPicture(
        *this, video.channelname, [showFrom](const QString& address) { showFrom({address}); },
        [showFrom] { showFrom({}); });
}

void UploaderRow::render(RowView& view) {
    Group& contents = page().header().addByline(view);
    // It reaches up behind the toolbar, which may collapse before the row has gone by.
    passTouchesToList(
        contents.add<Rect>(0, -Toolbar::kHeight, width(), Toolbar::kHeight + kHeight, globals().UIDefaultColor));
    drawName(contents);
    contents.add<Rect>(0, kHeight - 0.5, width(), 0.5, kBlack);
    // Nobody can follow themselves. The return comes last so that the name and the lower line are
    // drawn in any case.
    if (page().upload().udid == globals().udid) return;
    contents.add<FollowButton>(At::centerRight(width() - 6, kHeight / 2), isSubscribed_,
                               FollowButtonOptions{.onRelease = {*this, [this] { toggleFollowing(); }}});
}

void UploaderRow::drawAvatar(Group& parent) {
    const At at = At::centerLeft(10, kHeight / 2);
    if (!page().isVideo()) {
        parent.add<RoundAvatar>(at, page().upload().avatar, kAvatarSide / 8);
    } else if (channelPicture_) {
        const RemotePictureOptions look{.missing = "missing-ytavatar.png", .spinnerAlpha = 0};
        masks::applyShipped(parent.add<RemotePicture>(at, *channelPicture_, kAvatarSide, kAvatarSide, look),
                            "mask-avatar3_5.png");
    }
}

void UploaderRow::drawName(Group& contents) {
    const UploadRecord& upload = page().upload();
    // Added before the block so that it lies behind the texts. Its width can be set only further
    // down, when the block's right edge is known.
    auto& area = contents.add<Rect>(0, kHeight, kTransparent);
    auto& block = contents.add<Group>();
    drawAvatar(block);
    auto& name = block.add<Text>(At::centerLeft(46, 13), nameLabel(upload.user), Font::bold(12));
    auto& place = block.add<Text>(At::centerLeft(47, 27), uploads::placeLabel(upload), Font::light(10), kPlaceColor);
    if (globals().moderator && upload.flagged) {
        block.add<Image>(At::centerLeft(place.right() + 2, 28), "flagged-small.png", 10, 10);
    }
    area.setAnchor(Anchor::TopLeft);
    area.setWidth(block.right() + 10);

    // The pressed background is light, so both texts turn dark with it and get their own colours
    // back on release.
    const auto highlight = [&area, &name, &place](bool pressed) {
        area.setFill(pressed ? white(220) : kTransparent);
        name.setColor(pressed ? kPressedColor : kWhite);
        place.setColor(pressed ? kPressedColor : kPlaceColor);
    };
    const auto open = [this] {
        page().isVideo() ? showChannelPage(page()) : page().openProfile(page().upload().uploader());
    };
    makeTappable(area, {.onHighlight = {area, highlight}, .onRelease = {*this, open}});
}

// For a video this only opens the subscription page and leaves the row's state alone.
void UploaderRow::toggleFollowing() {
    if (page().isVideo()) return showSubscriptionPage(page());
    toggleFollow(*this, page().upload().udid, [this](FollowState state) {
        // An unknown outcome keeps the button as it was and says nothing.
        if (state == FollowState::Unknown) return;
        setFollowerState(state);
        const QString& name = page().upload().user;
        if (state == FollowState::Following) {
            creator::showAlert("Followed", "You are now following " + name +
                                               ". When a new seed is uploaded you will be notified directly.");
        } else if (state == FollowState::NotFollowing) {
            creator::showAlert("Unfollowed", "You have unfollowed " + name + ".");
        }
    });
}

}  // namespace tollundra::uploadpage
