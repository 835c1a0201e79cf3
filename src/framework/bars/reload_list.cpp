/*
 * Clears local timers and listeners and drops the cached page before it writes the choice and
 * changes the scene to the page that the state names.
 */
#include "framework/bars/reload_list.h"

#include "core/app_events.h"
#include "framework/scenwright.h"

namespace tollundra {

void reloadList(SceneValues choice) {
    creator::dispatchEvent(kClearLocalTimersAndListeners);
    creator::dropCachedPage();

    const SceneProperties state = creator::getSceneProperties();
    const bool isVideos = state.category == "Videos";
    // These three replace whatever the caller had put there.
    choice.listPos = kTopPadding;
    choice.pop = isVideos ? 25 : 30;
    choice.start = isVideos ? 1 : 0;  // Video feeds count from 1.
    creator::update(choice);
    scenwright::changeScene(state.page);
}

}  // namespace tollundra
