// The guards of features that need a log-in or push notifications. Each answers at once; when the answer is no, it
// also offers to put that right. To ask without an offer, read globals().gamecenter or globals().pushtoken.
#pragma once

#include <QString>

#include "platform/lifetime.h"

namespace tollundra {

// "Game Center", or "Game Services" on Android.
QString gameNetworkName();

namespace creator {

// `onAnswered` runs after either button of the offer.
bool isGameCenter(Callback<void()> onAnswered = {});
bool isPushToken(Callback<void()> onAnswered = {});
// isPushToken() in the words for the way to the push settings.
bool mayModifyNotifications();

}  // namespace creator
}  // namespace tollundra
