/*
 * Keeps the listeners of each event name and calls them newest first. Ending an entry stops its
 * calls; the next add() under that name clears it away.
 */
#include "core/event_registry.h"

namespace tollundra {

struct EventRegistry::Entry : Registration {
    Entry(Owner owner, Listener function, bool onlyOnce)
        : Registration(std::move(owner)), listener(std::move(function)), once(onlyOnce) {}

    Listener listener;
    bool once;
};

Handle EventRegistry::add(const QString& name, Owner owner, Listener listener, Until until) {
    // The name is noted, not the listener: a scene change ends all listeners of that name, however
    // they were added.
    if (until == Until::SceneChange) listenersToRemove_.insert(name);
    auto& entries = runtimeListeners_[name];
    dropInactive(entries);
    entries.push_back(std::make_shared<Entry>(std::move(owner), std::move(listener), until == Until::FirstEvent));
    return Handle(entries.back());
}

void EventRegistry::removeAll(const QString& name) {
    for (const auto& entry : runtimeListeners_.take(name)) entry->end();
}

void EventRegistry::dropSceneListeners() {
    for (const QString& name : std::as_const(listenersToRemove_)) removeAll(name);
}

void EventRegistry::dispatch(const QString& name, const std::any& payload) const {
    // A copy, so listeners may add or remove others meanwhile. New ones wait for the next event.
    auto entries = runtimeListeners_.value(name);
    std::ranges::reverse(entries);
    for (const auto& entry : entries) {
        if (!entry->isActive()) continue;
        // Ended before the call, so that an event sent from inside the listener does not reach it
        // again.
        if (entry->once) entry->end();
        entry->listener(payload);
    }
}

}  // namespace tollundra
