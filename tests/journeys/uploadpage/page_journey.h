// The fixture for journeys on the page of an upload.
#pragma once

#include "journeys/support/journey.h"
#include "protocol/share_code.h"

namespace tollundra {

class PageJourney : public Journey {
protected:
    // From the list that the app starts on.
    void openFromList(const QString& title) {
        phone.launch();
        phone.scrollTo(title);
        phone.tap(title);
    }

    // By its link, which reaches every section.
    qint64 open(const TestUpload& upload = {}) {
        const qint64 id = community.addUpload(upload);
        phone.launch();
        phone.openLink(shareLink(QString::number(id)));
        return id;
    }

    void dismiss(const QString& title, const QString& message) {
        EXPECT_EQ(phone.alert(), (Alert{title, message, {"Ok"}}));
        phone.tap("Ok");
    }

    void tapStar(int number) { phone.tapAt({375 - 120 + 19.0 * number + 8, phone.pointOf("Seed ID:").y()}); }

    // Across the description's row, where no slideshow takes the drag for itself.
    void dragPageBy(double distance) {
        const QPointF start(distance < 0 ? 240 : 60, phone.pointOf("Turn left at the spawn.").y());
        phone.drag(start, start + QPointF(distance, 0));
    }

    void slideToNextPicture() { phone.drag({300, 220}, {100, 220}); }
};

}  // namespace tollundra
