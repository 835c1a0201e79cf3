// How a moderator is told what came of flagging. `what` is "user" or "upload".
#pragma once

#include "core/alerts/alerts.h"

namespace tollundra {

inline void showFlagged(const QString& what, bool isFlagged) {
    const QString word = isFlagged ? "Flagged" : "Unflagged";
    creator::showAlert(word + '!', "The " + what + " has successfully been " + word.toLower() + '.');
}

inline void showFlaggingTrouble(const QString& what) {
    creator::showAlert("Oops!", "Seems like something went wrong when flagging this " + what +
                                    ", if this error is consistent double check your connection or try again in a "
                                    "few minutes.");
}

}  // namespace tollundra
