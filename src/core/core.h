// The root of the core layer. It owns the shared state and every registry; code reaches each through the functions in
// its own header, such as globals() or creator::insert(), and seldom needs this one.
#pragma once

#include "core/alerts/alert_registry.h"
#include "core/app_data.h"
#include "core/app_info.h"
#include "core/event_registry.h"
#include "core/globals.h"
#include "core/masks/mask_store.h"
#include "core/navigation.h"
#include "core/transition_registry.h"
#include "platform/current.h"

namespace tollundra {

// The platform outlives it. What is on the stage does not: it is removed while it can still call into the core.
struct Core : Current<Core> {
    Core();
    ~Core();

    Globals globals;
    AppInfo appInfo;
    AppData appdata;
    EventRegistry events;
    NavigationKeys<Stack> scenePropertyStacks;
    TransitionRegistry transitions;
    AlertRegistry alerts;
    MaskStore masks;
    bool hasReportedUnsavedAppData = false;  // Until a write of the app data succeeds again.
    Lifetime lifetime;                       // Owns the callbacks that must outlast every screen.
};

}  // namespace tollundra
