/*
 * Lets the user pick a photo, drag it behind a frame and upload the framed part. The photo goes
 * through a temporary copy into a panel, where Framing holds the position and the preview merely
 * follows it. Setting the picture writes the cut as a JPEG and sends it; each outcome ends in
 * finishUpload().
 */
#include "users/profile/framing_view.h"

#include "core/alerts/alerts.h"
#include "core/display/touch_blocker.h"
#include "framework/modal_panel.h"
#include "framework/widgets/button.h"
#include "platform/device/photo_library.h"
#include "platform/display/image.h"
#include "platform/time/timers.h"
#include "users/profile/api.h"
#include "users/profile/framing.h"
#include "users/profile/shown_user.h"

namespace tollundra::users {
namespace {

constexpr double kBarHeight = 70;
constexpr int kJpegQuality = 90;

QRectF frameRect() {
    QRectF frame(QPointF(), QSizeF(screenWidth(), bandHeight()) * 0.9);
    frame.moveCenter(screenRect().center());
    return frame;
}

class FramingView : public ModalPanel {
public:
    FramingView(QImage photo, Callback<void()> onUploaded);

private:
    void drawFrame();
    void addBar();
    void drag(DisplayObject& backdrop, const Touch& touch);
    void placePreview();
    void upload();
    void finishUpload(bool succeeded);

    Framing framing_;
    Callback<void()> onUploaded_;
    Ref<Image> preview_;
    // The photo's offset when the current drag began.
    QPointF dragStart_;
    ProgressAlert progress_;
};

FramingView::FramingView(QImage photo, Callback<void()> onUploaded)
    : ModalPanel({.time = 300ms, .ease = Ease::OutQuad}),
      framing_(std::move(photo), frameRect().size()),
      onUploaded_(std::move(onUploaded)) {
    content().clipTo(screenRect());
    Rect& backdrop = creator::newImage(content(), black(235));
    // The backdrop takes the drags for the whole panel, as the preview has no touch handler of its
    // own.
    backdrop.onTouch(*this, [this, &backdrop](const Touch& touch) {
        drag(backdrop, touch);
        return true;
    });
    // Added before the dimmed sides and the bar, so that they lie over the photo.
    preview_ = content().add<Image>(framing_.photo(), framing_.shownSize().width(), framing_.shownSize().height());
    placePreview();
    drawFrame();
    addBar();
}

// Everything outside it is dimmed.
void FramingView::drawFrame() {
    const QRectF frame = frameRect();
    // The frame is centred, so its left and top margins also serve for the right and bottom. On a
    // screen 320 wide the frame takes 288 and each side 16.
    for (const QRectF& side :
         {QRectF(0, 0, screenWidth(), frame.top()), QRectF(0, frame.bottom(), screenWidth(), frame.top()),
          QRectF(0, frame.top(), frame.left(), frame.height()),
          QRectF(frame.topRight(), QSizeF(frame.left(), frame.height()))}) {
        content().add<Rect>(side, black(160));
    }
    content().add<Rect>(frame.adjusted(1, 1, -1, -1), kTransparent).setStroke(1, white(155));
}

void FramingView::addBar() {
    const double middle = screenHeight() - kBarHeight / 2;
    // Swallows touches, so that a press beside the buttons does not drag the photo.
    content().add<Rect>(At::centerLeft(0, middle), screenWidth(), kBarHeight, black(222)).swallowTouches();
    content().add<Button>(At::centerLeft(10, middle), "cancel2", 75, 30, *this, [this] { close(); });
    content().add<Button>(At::centerRight(screenWidth() - 10, middle), "set", 60, 30, *this, [this] { upload(); });
}

void FramingView::drag(DisplayObject& backdrop, const Touch& touch) {
    if (touch.began()) {
        backdrop.takeTouchFocus();
        dragStart_ = framing_.offset();
    } else if (backdrop.hasTouchFocus()) {
        // Reckoned from the start of the drag, not from the last move, so what the limit cuts off
        // does not add up. With 33 to spare and a start at 0, a finger 50 to the right gives 33,
        // and back at 20 it gives 20.
        framing_.moveTo(dragStart_ + touch.position() - QPointF(touch.xStart, touch.yStart));
        placePreview();
    }
}

void FramingView::placePreview() {
    // The offset runs from centre to centre, so it is simply added to the middle of the screen,
    // where the frame's centre lies.
    const QPointF center = screenRect().center() + framing_.offset();
    preview_->moveTo(center.x(), center.y());
}

void FramingView::upload() {
    const File file = File::temporary(QString("pp-upload-%1.jpg").arg(unixTime()));
    if (!file.writeJpeg(framing_.cut(), kJpegQuality)) {
        // No progress alert is open yet at this point; the failure is told in the same words as a
        // failed upload.
        finishUpload(false);
        return;
    }
    progress_ = creator::showProgress(" ", "Uploading profile picture..");
    api::uploadProfilePicture(*this, file, [this](bool succeeded) { finishUpload(succeeded); });
    file.remove();
}

void FramingView::finishUpload(bool succeeded) {
    progress_.reset();
    if (!succeeded) {
        creator::showAlert("Oops!",
                           "Seems like there was an internet connection error, if this error is consistent double "
                           "check your connection or try again in a few minutes");
        // The panel stays open with the photo where it was, so the user can press the button
        // again.
        return;
    }
    // The caller hears of the new picture at once, while the panel closes only when the alert is
    // answered.
    onUploaded_();
    creator::showAlert("Success!",
                       "Your profile picture has been updated.\n\nPlease note that it may take a little while the "
                       "picture to be fully approved and visible to everyone in your profile.",
                       {"Ok"}, {*this, [this](AlertEvent) { close(); }});
}

}  // namespace

void chooseProfilePicture(Group& overlays, Callback<void()> onUploaded) {
    const File copy = File::temporary(QString("pp-upload-preup%1.jpg").arg(unixTime()));
    photoLibrary().pick(overlays, PhotoSource::Library, copy,
                        [&overlays, copy, onUploaded = std::move(onUploaded)](bool picked) {
                            if (!picked) return;
                            // Read into memory before the copy is removed, which happens even if
                            // the file proves unreadable.
                            const QImage photo = readPicture(copy);
                            copy.remove();
                            // A null photo must not get further, since Framing divides by its
                            // width and height.
                            if (photo.isNull()) {
                                creator::showAlert("Oops!", "That file is not a picture. Please choose another one.");
                            } else {
                                overlays.add<FramingView>(photo, onUploaded);
                            }
                        });
}

}  // namespace tollundra::users
