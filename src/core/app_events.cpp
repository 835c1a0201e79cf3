/*
 * Connects the typed event templates to the current core's registry, which knows events by name
 * only. Payloads pass through as std::any holding a pointer to the dispatcher's tuple, valid only
 * during the dispatch.
 */
#include "core/app_events.h"

#include "core/core.h"

namespace tollundra {

// The file's name is part of the event's, so a listener for "a.png" hears "gotImage-a.png" alone.
AppEvent<> gotImage(const File& file) { return {"gotImage-" + file.name()}; }

namespace creator {

Handle detail::addListener(const QString& name, Owner owner, EventRegistry::Listener listener, Until until) {
    return Core::current().events.add(name, std::move(owner), std::move(listener), until);
}

void detail::removeListeners(const QString& name) { Core::current().events.removeAll(name); }

void detail::dispatch(const QString& name, const std::any& payload) { Core::current().events.dispatch(name, payload); }

void dropSceneListeners() { Core::current().events.dropSceneListeners(); }

}  // namespace creator
}  // namespace tollundra
