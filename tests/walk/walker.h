// Uses the app at random, and fails the test when it breaks or stays blocked. The same seed takes the same steps.
#pragma once

#include "journeys/support/phone.h"
#include "walk/aim.h"
#include "walk/weather.h"
#include "walk/world.h"

namespace tollundra::walk {

class Walker {
public:
    // `log` hears of each step before it is taken, and of each reply that is tampered with.
    Walker(quint32 seed, Weather::Log log);

    void step();

    const Phone& phone() const { return phone_; }
    bool hasReached(const QString& screen) const { return stepsOn_.contains(screen); }

private:
    void act();
    void tap();
    void tapAnywhere();
    void tapAt(const Target& target);
    void drag();
    void turnWheel();
    void type();
    void goBack();
    void useMenu();
    void takeRoad();
    void openLink();
    void receivePush();
    void resume();
    void changePlayer();
    void idle();
    void restart();
    void changePhone();

    // Taps these texts and images in turn, and tells whether each was in sight.
    bool follow(const QStringList& signs);
    void launchNewPhone();
    void launch();
    void signInSomebody();
    QPointF anywhere();
    void expectToGetFree();
    void note(const QString& action) const;

    Dice dice_;
    Weather::Log log_;
    World world_;
    Weather weather_;
    Phone phone_;
    Aim aim_;
    int steps_ = 0;
    bool hasJustTyped_ = false;
    QHash<QString, int> stepsOn_;  // by screen
};

}  // namespace tollundra::walk
