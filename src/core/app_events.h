// Named events by which the parts of the app tell each other things. An event is a typed constant, declared by
// whoever raises it: `inline const AppEvent<Reply> kGotReply{"gotReply"};`.
#pragma once

#include <QString>
#include <any>
#include <tuple>

#include "platform/listeners.h"

namespace tollundra {

class File;

template <class... Payload>
struct AppEvent {
    using Listener = std::function<void(const Payload&...)>;

    QString name;
};

// A screen change is complete. Screens send their first requests on it.
inline const AppEvent<> kSceneLoaded{"sceneLoaded"};
// Raised by whoever navigates, right before the screen changes.
inline const AppEvent<> kClearLocalTimersAndListeners{"clearLocalTimersAndListeners"};

// The game network has answered its initialisation, with or without a player.
inline const AppEvent<> kGotGCInitResponse{"gotGCInitResponse"};
// The log-in has filled in the user's fields of globals().
inline const AppEvent<> kGotGamecenterInfo{"got_gamecenter_info"};
// The app has resumed.
inline const AppEvent<> kUpdateAppActivity{"updateAppActivity"};
inline const AppEvent<> kAdLoaded{"adLoaded"};

// Carries the number of private messages that have just arrived.
inline const AppEvent<int> kUpdatePmBadgeCount{"update_pm_badge_count"};

struct PopupRemoval {
    bool animate = true;
};
inline const AppEvent<PopupRemoval> kRemoveNotificationPopup{"removeNotificationPopup"};

// The file has been downloaded.
AppEvent<> gotImage(const File& file);

enum class Until {
    OwnerDies,
    FirstEvent,
    // From now on every screen change drops all listeners of the event, however they were added.
    SceneChange,
};

namespace creator {

namespace detail {
Handle addListener(const QString& name, Owner owner, std::function<void(const std::any&)> listener, Until until);
void removeListeners(const QString& name);
void dispatch(const QString& name, const std::any& payload);
}  // namespace detail

// Cancel the handle to remove this one listener.
template <class... Payload>
Handle addRuntimeListener(Owner owner, const AppEvent<Payload...>& event,
                          typename AppEvent<Payload...>::Listener listener, Until until = Until::OwnerDies) {
    auto unpack = [listener = std::move(listener)](const std::any& payload) {
        std::apply(listener, *std::any_cast<const std::tuple<const Payload&...>*>(payload));
    };
    return detail::addListener(event.name, std::move(owner), std::move(unpack), until);
}

template <class... Payload>
Handle listenOnce(Owner owner, const AppEvent<Payload...>& event, typename AppEvent<Payload...>::Listener listener) {
    return addRuntimeListener(std::move(owner), event, std::move(listener), Until::FirstEvent);
}

// Removes every listener of the event.
template <class... Payload>
void removeRuntimeListener(const AppEvent<Payload...>& event) {
    detail::removeListeners(event.name);
}

// Calls the listeners, newest first. One added meanwhile does not hear it; one removed meanwhile is skipped.
template <class... Payload>
void dispatchEvent(const AppEvent<Payload...>& event, const std::type_identity_t<Payload>&... payload) {
    const std::tuple<const Payload&...> packed(payload...);
    detail::dispatch(event.name, &packed);
}

// For the start of a screen change: see Until::SceneChange.
void dropSceneListeners();

}  // namespace creator
}  // namespace tollundra
