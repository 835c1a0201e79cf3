// The registry behind app_events.h.
#pragma once

#include <QHash>
#include <QSet>

#include "core/app_events.h"

namespace tollundra {

// The payload is untyped, so sender and listener must agree on its type for each name.
class EventRegistry {
public:
    using Listener = std::function<void(const std::any&)>;

    Handle add(const QString& name, Owner owner, Listener listener, Until until);
    void removeAll(const QString& name);
    void dropSceneListeners();
    void dispatch(const QString& name, const std::any& payload) const;

private:
    struct Entry;

    // In the order of adding. Shared, so that the copy in dispatch() keeps an entry alive while
    // removeAll() drops it here.
    QHash<QString, std::vector<std::shared_ptr<Entry>>> runtimeListeners_;
    QSet<QString> listenersToRemove_;
};

}  // namespace tollundra
