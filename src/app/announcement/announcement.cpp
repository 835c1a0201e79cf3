/*
 * Turns the site's JSON into an Announcement and decides whether it is due and in which form.
 * Parsing is lenient as a whole and strict in its parts: a pop-up or picture that lacks something
 * needed becomes an empty optional, while the rest of the announcement stands. The form is chosen
 * apart from that, by the flags and the edition, so a caller must still check that the chosen form
 * has its content.
 */
#include "app/announcement/announcement.h"

#include "protocol/json.h"

namespace tollundra {
namespace {

// Keeps three states apart, since the rules below treat false and absent differently. A 1 or a
// "true" in quotes is no boolean and counts as absent.
std::optional<bool> strictFlag(const QJsonValue& value) {
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

std::optional<QSizeF> parseSize(const QJsonValue& width, const QJsonValue& height) {
    const QSizeF size(json::number(width), json::number(height));
    // isEmpty() holds as soon as one side is zero or negative, so 320 x 0 gives no size.
    return size.isEmpty() ? std::nullopt : std::optional(size);
}

std::optional<QColor> parseColor(const QJsonArray& components) {
    // Three components are enough, the fourth being alpha: at(3) may lie past the end, where
    // QJsonArray gives an undefined value. Each is clamped, as QColor takes 0 to 255 only: 300
    // becomes 255.
    if (components.size() < 3) return std::nullopt;
    const auto at = [&](int index) { return std::clamp(json::count(components.at(index), 255), 0, 255); };
    return QColor(at(0), at(1), at(2), at(3));
}

std::optional<Anchor> parseAnchor(const QString& name) {
    // In the order of Anchor.
    const QStringList names{"topLeft",     "topCenter",  "topRight",     "centerLeft", "center",
                            "centerRight", "bottomLeft", "bottomCenter", "bottomRight"};
    // The position in the list is the enum's value: "topRight" is at 2 and becomes Anchor 2. A
    // change to the order of Anchor must be made here too. The match is case-sensitive.
    return names.contains(name) ? std::optional(static_cast<Anchor>(names.indexOf(name))) : std::nullopt;
}

std::optional<Announcement::Popup> parsePopup(const QJsonObject& object) {
    auto buttons = json::list(object["buttons"], [](const QJsonObject& button) {
        return Announcement::Popup::Button{json::text(button["label"]), json::text(button["link"])};
    });
    if (buttons.empty()) return std::nullopt;
    return Announcement::Popup{json::text(object["header"]), json::text(object["message"]), std::move(buttons)};
}

std::optional<Announcement::Picture> parsePicture(const QJsonObject& object) {
    const bool fullscreen = json::flag(object["fullscreen"]);
    const auto size = parseSize(object["imgwidth"], object["imgheight"]);
    const auto bgColor = parseColor(object["bgColor"].toArray());
    const auto closeSize = parseSize(object["closewidth"], object["closeheight"]);
    const auto closeAnchor = parseAnchor(json::text(object["closeAnchor"]));
    const QString imgpath = json::text(object["imgpath"]);
    // A missing or empty size matters only when the picture is not fullscreen. The addresses and
    // the close position are not checked.
    if (imgpath.isEmpty() || (!fullscreen && !size) || !bgColor || !closeSize || !closeAnchor) return std::nullopt;

    return Announcement::Picture{.imgurl = json::text(object["imgurl"]),
                                 .imgpath = imgpath,
                                 .size = fullscreen ? std::nullopt : size,
                                 .bgColor = *bgColor,
                                 .link = json::text(object["link"]),
                                 .closex = json::optionalNumber(object["closex"]),
                                 .closey = json::optionalNumber(object["closey"]),
                                 .closeSize = *closeSize,
                                 .closeAnchor = *closeAnchor};
}

}  // namespace

bool Announcement::isDue(std::optional<qint64> lastId, const QString& appIdentifier) const {
    // With lastId 7, id 8 is due, and id 7 only if repeat is true. An empty repeat equals neither
    // true nor false. The edition named in adr is left out even then.
    return id != 0 && (!lastId || id > *lastId || repeat == true) && adr != appIdentifier;
}

// Where neither form is forced, the paid edition prefers the quieter one.
Announcement::Form Announcement::formFor(bool isPaidApp) const {
    // When both forms are forced, the pop-up wins.
    if (alwaysShowNativePopup == true) return Form::Popup;
    if (alwaysShowCustomImage == true) return Form::Picture;
    // Unforced, a form appears only if the other is expressly false: with both flags false the
    // paid app gets the pop-up and the free one the picture. With both absent, neither shows
    // anything.
    if (isPaidApp) return alwaysShowCustomImage == false ? Form::Popup : Form::Nothing;
    return alwaysShowNativePopup == false ? Form::Picture : Form::Nothing;
}

Announcement parseAnnouncement(const QJsonObject& object) {
    return {.id = json::integer(object["id"]),
            .repeat = strictFlag(object["repeat"]),
            .adr = json::text(object["adr"]),
            .alwaysShowNativePopup = strictFlag(object["alwaysShowNativePopup"]),
            .alwaysShowCustomImage = strictFlag(object["alwaysShowCustomImage"]),
            .popup = parsePopup(object),
            .picture = parsePicture(object)};
}

}  // namespace tollundra
