// The scene manager: the one way from one screen to another.
#pragma once

#include <QHash>
#include <QString>
#include <deque>

#include "framework/scenes/effect.h"
#include "framework/screen_names.h"
#include "platform/current.h"
#include "platform/display/group.h"

namespace tollundra {

namespace scenwright {

// Builds the named screen, moves it in, removes the old one and raises "sceneLoaded". Whatever lies loose on the stage
// above the screens joins the screen that made it, and goes with it. A call during another change is dropped, not
// queued. False when the screen could not be built: the user is told, and taken to the upload list.
bool changeScene(const QString& name, Effect effect = Effect::None, const EffectParams& params = {});

// True from the start of a change until "sceneLoaded" has been heard.
bool isBusy();

// The screen that shows, which during a change is still the old one. Empty before the first.
QString currentName();

// Runs the action now, or once no change is running any more.
void whenIdle(Owner owner, std::function<void()> action);

// Puts the object on the stage, where it stays above the screens through every change.
void keepAcrossScreens(DisplayObject& object);

}  // namespace scenwright

class Scenwright : public Current<Scenwright> {
public:
    // A factory is copied when its screen is entered from another, and the copy is dropped when the screen is left for
    // another. So the state of a function object lasts through changes from a screen to itself, and no longer.
    using Factory = std::function<std::unique_ptr<Group>()>;

    void registerScreen(const QString& name, Factory factory) { factories_.emplace(name, std::move(factory)); }
    template <std::derived_from<Group> Screen>
    void registerScreen(const QString& name) {
        registerScreen(name, [] { return std::make_unique<Screen>(); });
    }
    QStringList screenNames() const { return factories_.keys(); }
    Group* currentScreen() const { return current_.screen.get(); }

    bool changeScene(const QString& name, Effect effect, const EffectParams& params);
    bool isBusy() const { return busy_; }
    const QString& currentName() const { return current_.name; }
    void whenIdle(Owner owner, std::function<void()> action);
    void keepAcrossScreens(DisplayObject& object);

private:
    struct Scene {
        QString name;
        std::shared_ptr<Factory> module;
        Ref<Group> layer;  // What the effects move: the screen, and what was swept in with it.
        Ref<Group> screen;
    };

    struct Failure {
        QString text;
        QString detail;
    };

    void makeRoot();
    bool isKept(const DisplayObject& object) const;
    void sweepInto(Group& layer);
    std::optional<Failure> build(Scene& scene);
    void complete(Scene next);
    void recover(const QString& name, const Failure& failure);
    void runWaiting();

    QHash<QString, Factory> factories_;
    Scene current_;
    std::vector<Ref<DisplayObject>> kept_;
    std::deque<Callback<void()>> waiting_;
    Millis effectTime_ = 320ms;
    bool busy_ = false;
    Lifetime lifetime_;
    Scoped<Group> root_;  // Last, so that the screens are removed before their factories go.
};

}  // namespace tollundra
