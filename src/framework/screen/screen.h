// What every screen is: built from the navigation state, entered, left, and with a way deeper and a way back.
#pragma once

#include "core/navigation.h"
#include "framework/scenwright.h"

namespace tollundra {

// The last step of every navigation, once the navigation state describes the target.
void leaveFor(const QString& screenName, Effect effect = Effect::None);

class Screen : public Group {
public:
    // The navigation state as it was when the screen was built.
    const SceneProperties& entry() const { return entry_; }

    // The owner for timers and listeners that must stop when the user leaves, while the screen is still sliding out.
    const Mortal& visit() const { return visit_; }

    // Pushes a level with `keys`, and this screen as its `prevScene`. Save this level's own state before.
    void goDeeper(const QString& screenName, SceneValues keys = {}, Effect effect = Effect::OverFromRightNew);

    // Pops `prevScene` and `keys`, which are the others that this level was pushed with.
    void goBack(const std::vector<Key>& keys = {}, Effect effect = Effect::ToRightNew);

protected:
    explicit Screen(QString name);

    // The entry effect is over: time for the first request.
    virtual void entered() {}
    virtual void leaving() {}

    // For a screen that starts over in place, once the navigation state has been changed.
    void readEntryAgain() { entry_ = creator::getSceneProperties(); }

private:
    struct Visit : Mortal {
        using Mortal::die;
    };

    QString name_;
    SceneProperties entry_ = creator::getSceneProperties();
    Visit visit_;
};

}  // namespace tollundra
