// The fixture of journeys through the comments of one upload, "Floating islands" by Olivia.
#pragma once

#include "core/app_data.h"
#include "journeys/support/journey.h"
#include "platform/native/keyboard.h"
#include "support/wire.h"

namespace tollundra {

class CommentsJourney : public Journey {
protected:
    void openUpload() {
        phone.launch();
        phone.tap("Floating islands");
    }

    // "Comment 1" is the newest, and so the first.
    void addComments(int count) {
        for (int i = count; i > 0; --i) community.comment(sam, upload, QString("Comment %1").arg(i));
    }

    // A button in the row of that comment, which lies below its text.
    void press(const QString& image, const QString& message) {
        phone.scrollTo(message);
        const QPointF below = phone.pointOf(message) + QPointF(0, 20);
        const auto buttons = sightings(isImage(image + ".png"));
        ASSERT_FALSE(buttons.empty()) << image.toStdString();
        phone.tapAt(std::ranges::min(buttons, {}, [&](const Sighting& seen) {
                        return std::abs(seen.point.y() - below.y());
                    }).point);
    }

    // Lets no frame pass, so that the box's reports of these keystrokes are still on their way.
    static void replaceTextAtOnce(const QString& text) {
        pressKey(Qt::Key_A, Qt::ControlModifier);
        typeText(text);
    }

    void send(const QString& text) {
        phone.replaceText(text);
        phone.tapImage("sendComment.png");
    }

    // Dismisses the alert too.
    void expectAlert(const QString& title, const QString& message) {
        EXPECT_EQ(phone.alert().title, title);
        EXPECT_EQ(phone.alert().message, message);
        phone.tap("Ok");
    }

    void expectConnectionAlert() {
        EXPECT_TRUE(phone.alert().message.contains("internet connection error"));
        phone.tap("Ok");
    }

    static QJsonValue sent(const char* action, const char* key) { return wire().last(action).params[key]; }

    Player olivia = community.addUser("Olivia");
    Player sam = community.addUser("Sam");
    qint64 upload = community.addUpload({.owner = olivia});
};

}  // namespace tollundra
