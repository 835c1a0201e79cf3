/*
 * Fetches the announcement and, if it is due, shows it over whatever is on the stage. checkAlert()
 * adds a layer to the stage at once, which owns the request and later holds the picture; a pop-up
 * goes through the alerts instead. A picture is first downloaded to a temporary file, then drawn
 * and slid in, and a tap on it or on its close area removes the layer. An announcement meant to be
 * shown once has its id stored in the app data.
 */
#include "app/announcement/announcer.h"

#include "app/announcement/announcement.h"
#include "core/alerts/alerts.h"
#include "core/app_data.h"
#include "core/edition.h"
#include "core/globals.h"
#include "core/network/replies.h"
#include "core/network/request.h"
#include "core/transitions.h"
#include "platform/device/device_facts.h"
#include "platform/device/opener.h"
#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/net/http.h"
#include "platform/time/timers.h"
#include "protocol/constants.h"

namespace tollundra {
namespace {

void showPopup(const Announcement::Popup& popup) {
    QStringList labels;
    for (const auto& button : popup.buttons) labels << button.label;
    // The buttons are copied, because the click comes long after the announcement that `popup`
    // refers to is gone. Alert indices start at 1: a click on the first button has index 1 and
    // opens buttons[0].
    const auto openLink = [buttons = popup.buttons](AlertEvent event) {
        if (event.action == AlertEvent::Action::Clicked) openAddress(buttons.at(event.index - 1).link);
    };
    creator::showAlert(popup.header, popup.message, labels, {stage(), openLink});
}

void closeOnRelease(DisplayObject& object, Group& layer, const QString& link = {}) {
    // Acts on release, not on press. The link is captured by value, since the handler outlives
    // this call.
    object.onTouch(layer, [&layer, link](const Touch& touch) {
        if (!touch.isOver()) return true;
        layer.remove();
        openAddress(link);
        return true;
    });
}

void drawPicture(Group& layer, const Announcement::Picture& picture, const File& file) {
    layer.add<Rect>(screenRect(), picture.bgColor).swallowTouches();

    const QSizeF size = picture.size.value_or(screenRect().size());
    auto& image = layer.add<Image>(At::center(screenWidth() / 2, screenHeight() / 2), readPicture(file), size.width(),
                                   size.height());
    closeOnRelease(image, layer, picture.link);

    const double scale = globals().scaleFrom320;
    // Read before the transition takes hold of the image, so that the default corner is that of
    // its resting place. With a scale of 2, a closex of 300 lands at 600.
    const At closeAt{picture.closeAnchor, picture.closex ? *picture.closex * scale : image.right(),
                     picture.closey ? *picture.closey * scale : image.top()};
    closeOnRelease(layer.add<Rect>(closeAt, picture.closeSize.width(), picture.closeSize.height(), kTransparent),
                   layer);

    // The image is placed by its centre, so this start puts its top edge exactly at the screen's
    // bottom: with a height of 568 and an image of 400, the centre starts at 768 and the top at
    // 568.
    transitions::from(image,
                      {.time = 200ms, .delay = 50ms, .ease = Ease::InOutQuad, .y = screenHeight() + size.height() / 2},
                      BlockTouch::Yes);
}

void showPicture(Group& layer, const Announcement::Picture& picture) {
    const File file = File::temporary(picture.imgpath);
    // The callback runs later and so takes its own copies of the picture and the file.
    download(layer, picture.imgurl, file, [&layer, picture, file](bool succeeded) {
        if (!succeeded) return;
        // A download can succeed and still bring something else, such as an error page. The file
        // is removed in either case.
        if (isPicture(file)) drawPicture(layer, picture, file);
        // Belongs to the stage and not to the layer, which a tap may have removed before the half
        // second is over.
        after(stage(), 500ms, [file] { file.remove(); });
    });
}

void announce(Group& layer, const Announcement& announcement) {
    const Announcement::Form form = announcement.formFor(creator::getAppType());
    if (form == Announcement::Form::Popup && announcement.popup) showPopup(*announcement.popup);
    if (form == Announcement::Form::Picture && announcement.picture) showPicture(layer, *announcement.picture);
    // Stored whichever form came out, even Nothing. A repeat that is true or empty leaves the
    // stored id alone.
    if (announcement.repeat == false) {
        appdata().alerts = announcement.id;
        creator::updateAppData();
    }
}

}  // namespace

void checkAlert(std::optional<qint64> lastId) {
    const Request request{"checkAlert",
                          {{"appIdentifier", creator::getAppIdentifier()},
                           {"orientation", "portrait"},
                           {"paid", creator::getAppType()},
                           {"os", deviceFacts().os}},
                          {.nurl = creator::getSite() + kAnnouncementPath, .hash = false}};
    // A reply of another shape is no announcement, and nothing to trouble the user with.
    auto& layer = stage().add<Group>();
    // `lastId` is captured by value, for the reply arrives after this function has returned.
    creator::ask(layer, request, reply::objectIfAny(parseAnnouncement),
                 reply::ifGiven([&layer, lastId](const Announcement& announcement) {
                     if (announcement.isDue(lastId, creator::getAppIdentifier())) announce(layer, announcement);
                 }));
}

}  // namespace tollundra
