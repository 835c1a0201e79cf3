// What a user does in the upload window.
#pragma once

#include "framework/hooks.h"
#include "journeys/support/phone.h"
#include "support/recording_services.h"

namespace tollundra {

inline void openUploadWindow(Phone& phone, const QString& category, const QString& platform) {
    hooks().openUploadWindow(category, platform);
    phone.settle();
}

// Into the slot with this number, which is empty.
inline void addPicture(Phone& phone, int slot, const QByteArray& file) {
    recorded().photoLibrary.nextPick = file;
    phone.tap(QString::number(slot));
    phone.tap("Tap to add image " + QString::number(slot));
    phone.tap("Photo Library");
}

// Replaces the text of the field that shows `shown`.
inline void fillIn(Phone& phone, const QString& shown, const QString& text) {
    phone.tapPart(shown);
    phone.replaceText(text);
    phone.tapAt({4, 100});
}

// Its box may show nothing to tap on.
inline void describe(Phone& phone, const QString& text) {
    phone.tapAt(phone.pointOfImage("rules.png") - QPointF(0, 60));
    phone.replaceText(text);
    phone.tapAt({4, 100});
}

}  // namespace tollundra
