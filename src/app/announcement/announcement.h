// What the maker announces on the site, and the rules for whether and how it is shown.
#pragma once

#include <QColor>
#include <QJsonObject>
#include <QSizeF>
#include <optional>
#include <vector>

#include "platform/display/anchor.h"

namespace tollundra {

struct Announcement {
    enum class Form { Nothing, Popup, Picture };

    struct Popup {
        struct Button {
            QString label;
            QString link;
        };

        QString header;
        QString message;
        std::vector<Button> buttons;
    };

    struct Picture {
        QString imgurl;
        QString imgpath;
        std::optional<QSizeF> size;  // Without one it fills the screen.
        QColor bgColor;
        QString link;

        // In units of a screen 320 wide. By default the picture's right and top edge.
        std::optional<double> closex;
        std::optional<double> closey;
        QSizeF closeSize;
        Anchor closeAnchor = Anchor::TopRight;
    };

    qint64 id = 0;               // 0 when there is nothing to announce.
    std::optional<bool> repeat;  // true: at every launch. false: once. Empty: while it is newer than the last one.
    QString adr;                 // The edition that does not show it.
    std::optional<bool> alwaysShowNativePopup;
    std::optional<bool> alwaysShowCustomImage;

    // Each is empty when the announcement lacks something that the form needs.
    std::optional<Popup> popup;
    std::optional<Picture> picture;

    // `lastId` is that of the last one handled, if any was.
    bool isDue(std::optional<qint64> lastId, const QString& appIdentifier) const;
    Form formFor(bool isPaidApp) const;
};

Announcement parseAnnouncement(const QJsonObject& object);

}  // namespace tollundra
