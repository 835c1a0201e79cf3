/*
 * Shows a user's profile picture and lets it be changed or reported. load() empties the band, puts
 * up a busy veil and asks for the picture's record; download() fetches the file, and show()
 * replaces the veil with the drawn picture and the controls the viewer may use. Without a record
 * it goes straight to show() with a null image, which stands for "no picture" from there on.
 * Uploading and deleting both end in a new load().
 */
#include "users/profile/picture_band.h"

#include "core/alerts/confirm.h"
#include "core/alerts/prompts.h"
#include "core/display/spinner.h"
#include "core/masks/masks.h"
#include "core/network/resized_picture.h"
#include "framework/scenwright.h"
#include "framework/widgets/tappable.h"
#include "platform/display/capture.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/time/timers.h"
#include "users/profile/framing_view.h"

namespace tollundra::users {
namespace {

constexpr double kMirrorBlur = 10;
constexpr auto kProxyRefresh = 10s;

QRectF band() { return {0, 0, screenWidth(), bandHeight()}; }

// Returns the veil so that report() can take it away; load() ignores it, because show() clears the
// whole group.
Group& addBusyVeil(Group& parent, int alpha, SpinnerOptions spinner) {
    auto& veil = parent.add<Group>();
    veil.add<Rect>(band(), white(alpha));
    creator::makeSprite(veil, band().center().x(), band().center().y(), spinner);
    return veil;
}

}  // namespace

PictureBand::PictureBand(ShownUser user, Group& overlays) : user_(std::move(user)), overlays_(overlays) {
    setX(screenWidth() / 2);
    load();
}

// With a band 200 high and a pull of 50, the scale is 1.25 and y is -50: the top meets the
// screen's edge, and the lower edge stays at 200 in the page, where the header begins.
void PictureBand::stretch(double pull) {
    setScale(1 + pull / bandHeight());
    setY(-pull);
}

void PictureBand::load() {
    removeChildren();
    // The band's origin is its middle, so this group is shifted back by half a width and its
    // children can count from the screen's left edge.
    shown_ = add<Group>(At::topLeft(-screenWidth() / 2, 0));
    addBusyVeil(*shown_, 100, {});
    api::getProfilePicture(*shown_, user_.udid, [this](const std::optional<ProfilePicture>& picture) {
        picture_ = picture;
        picture_ ? download() : show({});
    });
}

// The file is not kept: the next visit may find another picture.
void PictureBand::download() {
    QStringList addresses{resizedPictureUrl(picture_->address, band().size(), kProxyRefresh), picture_->address};
    // If resizing leaves the address as it was, the two are equal and one is enough.
    addresses.removeDuplicates();
    // Picture 7 fetched at time 1000 goes to "pp-7x1000.jpg", so a fetch at another time gets
    // another name.
    source_.emplace(File::temporary(QString("pp-%1x%2.jpg").arg(picture_->pictureid).arg(unixTime())), addresses);
    source_->fetch({*shown_, [this] {
                        // The pixels must be read before the file is removed on the next line.
                        show(readPicture(source_->file()));
                        source_->file().remove();
                    }});
}

// Blurring would make the screen stutter as it slides in.
void PictureBand::show(const QImage& downloaded) {
    scenwright::whenIdle(*shown_, [this, downloaded] {
        // Judged by the pixels and not by picture_: a file that could not be read gives the
        // placeholder and no offer to delete or report.
        const bool hasPicture = !downloaded.isNull();
        shown_->removeChildren();
        drawPicture(hasPicture ? downloaded : readPicture(File::asset("noprofilepicture.png")));
        if (user_.isViewer()) addOwnersControls(hasPicture);
        if (user_.isModeratedByViewer() && hasPicture) addReportArea();
    });
}

// With its blurred mirror image fading out below it, flattened so that stretching scales a single image.
void PictureBand::drawPicture(const QImage& picture) {
    const double width = screenWidth();
    const double height = bandHeight();
    auto& composition = shown_->add<Group>();
    composition.add<Image>(At::topLeft(0, 0), picture, width, height);
    // mirrored() flips top to bottom by default, so the mirror image begins with the picture's
    // last row and the two join at `height` without a visible seam.
    composition.add<Image>(At::topLeft(0, height), blurred(picture.mirrored(), kMirrorBlur), width, height);
    composition.add<Rect>(width, 0.8 * height).setGradient({black(128), black(0)});
    // Centred on the seam, the middle of a composition twice as high as the band.
    masks::apply(composition, masks::profilePictureTop(), {width / 2, height});
    shown_->add<Image>(At::topLeft(0, 0), capture(composition), width, 2 * height);
    // The capture has its own pixels by now, so the parts it was made from can go.
    composition.remove();
}

void PictureBand::addOwnersControls(bool hasPicture) {
    // Asks picture_ rather than `hasPicture`, so the mark for a pending picture appears even when
    // its file could not be read.
    if (picture_ && picture_->isPending) {
        shown_->add<Image>(At::bottomRight(screenWidth() - 41, bandHeight() - 5), "profilepicturepending.png", 56, 16);
    }
    if (!hasPicture) {
        shown_->add<Text>(At::bottomCenter(screenWidth() / 2, bandHeight() - 34), "Tap to add profile picture",
                          Font::lightItalic(12), black(235));
    }
    addTouchArea([this, hasPicture] { offerChange(hasPicture); });
}

void PictureBand::addReportArea() {
    addTouchArea([this] {
        creator::confirm(
            "Report",
            "Send the profile picture in for moderation? If the picture is already reported, this will unreport it.",
            {"Cancel", "Report"}, {*this, [this] { report(); }});
    });
}

void PictureBand::addTouchArea(std::function<void()> onTap) {
    // Asked at the moment of the tap, not when the area is made, so a login in between counts.
    const auto ifLoggedIn = [onTap = std::move(onTap)] {
        if (creator::isGameCenter()) onTap();
    };
    touchArea_ = shown_->add<Rect>(band(), kTransparent);
    makeTappable(*touchArea_, {.handOver = kInProfile, .onRelease = {*this, ifLoggedIn}});
}

void PictureBand::offerChange(bool hasPicture) {
    const QStringList buttons =
        hasPicture ? QStringList{"Upload", "Delete", "Cancel"} : QStringList{"Upload", "Cancel"};
    // Buttons count from 1. With a picture, 2 is "Delete"; without one, 2 is "Cancel", hence the
    // second test.
    const auto answered = [this, hasPicture](AlertEvent event) {
        if (event.clicked(1)) chooseProfilePicture(overlays_, {*this, [this] { load(); }});
        if (event.clicked(2) && hasPicture) confirmDelete();
    };
    creator::showAlert("Upload picture", "Upload a new picture or delete your current one?", buttons,
                       {*this, answered});
}

void PictureBand::confirmDelete() {
    const auto deletePicture = [this] {
        api::deleteprofilepicture(*this, [this] {
            creator::showAlert("Deleted!", "Your profile picture has been removed.");
            load();
        });
    };
    creator::confirm("Delete profile picture?", "Are you sure you want to delete your profile picture?",
                     {"Cancel", "Yes"}, {*this, deletePicture});
}

void PictureBand::report() {
    // Hidden until the answer comes, to keep a second tap from sending another report, which would
    // withdraw the first.
    touchArea_->setVisible(false);
    Group& veil = addBusyVeil(*shown_, 155, {.dark = true});
    // Reading picture_ is sound here: the report area is added only for a downloaded picture, and
    // a download starts only when picture_ is set. An outcome other than the two below brings back
    // the touch area without a message.
    api::reportProfilePicture(veil, picture_->pictureid, [this, &veil](PictureReport outcome) {
        veil.remove();
        touchArea_->setVisible(true);
        if (outcome == PictureReport::Made) {
            creator::showAlert("Reported!", "The profile picture has been reported.");
        } else if (outcome == PictureReport::Withdrawn) {
            creator::showAlert("Unreported!", "The profile picture report has been removed.");
        }
    });
}

}  // namespace tollundra::users
