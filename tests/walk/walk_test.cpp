// One random walk. scripts/walk takes more and longer ones, through these variables of the environment:
//   WALK_SEED, WALK_STEPS   which walk
//   WALK_LOG                a file for every step, and at the end for the screens that were reached and missed
//   WALK_PICTURES           a folder for a picture of the screen after each of the last steps
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <fstream>

#include "framework/scenwright.h"
#include "framework/screen_names.h"
#include "walk/walker.h"

namespace tollundra::walk {
namespace {

// A step that takes longer will never end; the signal ends the program instead.
constexpr unsigned kSecondsPerStep = 30;
constexpr int kPicturedSteps = 10;

// No screen of the app changes to these: they are opened by their names only.
bool hasRoad(const QString& screen) {
    return screen != screens::kNews2 && screen != screens::kQuorrel && screen != screens::kFindFbFriends;
}

int setting(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

TEST(Walk, NeitherBreaksNorBlocksTheApp) {
    QHashSeed::setDeterministicGlobalSeed();
    const int steps = setting("WALK_STEPS", 400);
    const QString pictures = qEnvironmentVariable("WALK_PICTURES");
    std::ofstream log(qgetenv("WALK_LOG").toStdString());

    // Flushed line by line, because the next thing may be a crash.
    Walker walker(setting("WALK_SEED", 1), [&log](const QString& line) { log << line.toStdString() << std::endl; });
    for (int step = 1; step <= steps && !HasFailure(); ++step) {
        alarm(kSecondsPerStep);
        walker.step();
        if (!pictures.isEmpty() && step > steps - kPicturedSteps) {
            walker.phone().screenshot().save(QDir(pictures).filePath(QString("%1.png").arg(step)));
        }
    }

    alarm(0);

    for (const QString& name : Scenwright::current().screenNames()) {
        if (walker.hasReached(name) || hasRoad(name)) {
            log << (walker.hasReached(name) ? "reached " : "missed ") << name.toStdString() << '\n';
        }
    }
}

}  // namespace
}  // namespace tollundra::walk
