/*
 * Keeps a screen's visit and the navigation state in step: the visit ends with the clearing event
 * or the removal, and goDeeper() and goBack() rewrite the state just before leaveFor() sends that
 * event and starts the change.
 */
#include "framework/screen/screen.h"

#include "core/app_events.h"

namespace tollundra {

void leaveFor(const QString& screenName, Effect effect) {
    creator::dispatchEvent(kClearLocalTimersAndListeners);
    scenwright::changeScene(screenName, effect);
}

Screen::Screen(QString name) : name_(std::move(name)) {
    creator::listenOnce(visit_, kSceneLoaded, [this] { entered(); });
    creator::listenOnce(visit_, kClearLocalTimersAndListeners, [this] {
        leaving();
        // Comes last, so that leaving() still runs with the visit alive.
        visit_.die();
    });
    whenRemoved(*this, [this] { visit_.die(); });
}

// Both ways wait for a running change, which would drop theirs and leave the navigation state rewritten for nothing.
void Screen::goDeeper(const QString& screenName, SceneValues keys, Effect effect) {
    keys.prevScene = name_;
    scenwright::whenIdle(visit_, [this, screenName, keys = std::move(keys), effect] {
        creator::insert(keys);
        creator::update({.taps = entry_.taps + 1});
        leaveFor(screenName, effect);
    });
}

void Screen::goBack(const std::vector<Key>& keys, Effect effect) {
    scenwright::whenIdle(visit_, [this, keys, effect] {
        creator::remove({Key::PrevScene});
        for (const Key key : keys) {
            // PrevScene has been popped above and must not go twice, even if `keys` names it.
            if (key != Key::PrevScene) creator::remove({key});
        }
        creator::update({.taps = entry_.taps - 1});
        leaveFor(entry_.prevScene, effect);
    });
}

}  // namespace tollundra
