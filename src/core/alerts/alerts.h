// The app's message boxes. The same one never shows twice at once, and one that follows a cancelled one waits until
// that has gone.
#pragma once

#include "platform/native/alert.h"
#include "platform/native/hold.h"

namespace tollundra {

// Keys are used again, so an id also knows whether its own alert is still open.
struct AlertId {
    QString key;
    Owner openAlert;
};

// A notice without buttons that stays for as long as the value, or a copy of it, exists.
using ProgressAlert = Hold;

enum class ActivityIndicator { Hidden, Shown };

namespace creator {

// When the same alert is open already, its id is returned and `listener` is dropped.
AlertId showAlert(const QString& title, const QString& message, const QStringList& buttons = {"Ok"},
                  Callback<void(AlertEvent)> listener = {});

// Its listener hears Cancelled. An alert that is still waiting never opens.
void cancelAlert(const AlertId& id);

ProgressAlert showProgress(const QString& title, const QString& message = " ",
                           ActivityIndicator indicator = ActivityIndicator::Shown);

}  // namespace creator
}  // namespace tollundra
