/*
 * Changes screens in one pass: changeScene() sweeps loose stage objects into the old layer, builds
 * the new screen in a layer of its own, and lets an EffectPlayer move the two until complete()
 * makes the new one current. `busy_` spans all of this, so that changes cannot overlap and
 * whenIdle() actions queue up. A failed build goes to recover(), which opens the upload list
 * unless that is what failed. The free functions at the end forward to the current Scenwright.
 */
#include "framework/scenwright.h"

#include <QCoreApplication>

#include "core/app_events.h"
#include "core/app_info.h"
#include "core/globals.h"
#include "core/navigation.h"
#include "framework/scenes/effect_player.h"
#include "platform/device/advertising.h"
#include "platform/device/build_settings.h"
#include "platform/native/alert.h"
#include "platform/random.h"

namespace tollundra {
namespace {

void applySectionColor() {
    const Section* section = appInfo().section(creator::getSceneProperties().category);
    globals().UIDefaultColor = section ? section->UIDefaultColor.value_or(kDefaultUIColor) : kDefaultUIColor;
}

void considerAdvertisement() {
    if (!buildSettings().isPaidApp && randomBetween(1, 3) == 1) advertising().showInterstitial();
}

}  // namespace

bool Scenwright::changeScene(const QString& name, Effect effect, const EffectParams& params) {
    // A dropped call returns true as well, so true does not prove that the named screen will come.
    if (busy_) return true;
    busy_ = true;
    creator::dropSceneListeners();
    effectTime_ = params.fxTime.value_or(effectTime_);
    applySectionColor();
    if (!root_) makeRoot();
    // Done before the build, so that what lies loose after it came with the new screen.
    if (current_.layer) sweepInto(*current_.layer);

    Scene next{.name = name, .layer = root_->add<Group>()};
    const auto failure = build(next);
    // Comes before the failure check, so that what a half-built screen left on the stage goes with
    // its layer.
    sweepInto(*next.layer);
    if (failure) {
        next.layer->remove();
        recover(name, *failure);
        return false;
    }
    root_->add<EffectPlayer>(*current_.layer, *next.layer,
                             choreographyOf(effect, params, effectTime_, screenRect().size()), params,
                             Callback<void()>(lifetime_, [this, next] { complete(next); }));
    return true;
}

// Made at the first change, so that the background and the splash lie under it, where no sweep reaches.
void Scenwright::makeRoot() {
    root_ = stage().add<Group>();
    current_.layer = root_->add<Group>();
    for (const auto& object : kept_) {
        if (object) object->toFront();
    }
}

void Scenwright::keepAcrossScreens(DisplayObject& object) {
    stage().insert(object);
    std::erase_if(kept_, [](const auto& kept) { return !kept; });
    kept_.emplace_back(object);
}

bool Scenwright::isKept(const DisplayObject& object) const {
    return std::ranges::any_of(kept_, [&](const auto& kept) { return kept.get() == &object; });
}

void Scenwright::sweepInto(Group& layer) {
    const auto loose = stage().snapshotOfChildren();
    // Goes from the top of the stage down to the root, which must be there to stop the loop. It
    // walks a snapshot because insert() moves objects off the stage meanwhile.
    for (auto object = loose.rbegin(); object->get() != root_.get(); ++object) {
        if (!isKept(**object)) layer.insert(**object);
    }
}

std::optional<Scenwright::Failure> Scenwright::build(Scene& scene) {
    // QHash's operator[] below would add an empty factory for an unknown name, so the name is
    // checked first.
    if (!factories_.contains(scene.name)) return Failure{scene.name + " is not a known screen."};
    scene.module = scene.name == current_.name ? current_.module : std::make_shared<Factory>(factories_[scene.name]);
    if (!*scene.module) return Failure{scene.name + " cannot be built."};

    ++globals().session;
    try {
        auto screen = (*scene.module)();
        if (!screen) return Failure{scene.name + " gave no display group."};
        scene.screen = scene.layer->adopt(std::move(screen));
    } catch (const std::exception& error) {
        return Failure{scene.name + " failed while being built.", error.what()};
    }
    return std::nullopt;
}

void Scenwright::complete(Scene next) {
    current_.layer->remove();
    current_ = std::move(next);
    // Listeners already find the new screen current, but the manager still busy: a changeScene()
    // from one of them is dropped, while a whenIdle() action waits for runWaiting() below.
    creator::dispatchEvent(kSceneLoaded);
    considerAdvertisement();
    busy_ = false;
    runWaiting();
}

// The old screen has stopped its timers and listeners by now, so staying on it is of no use.
void Scenwright::recover(const QString& name, const Failure& failure) {
    // Cleared first, since the changeScene() below would otherwise be dropped.
    busy_ = false;
    const bool isFatal = name == screens::kSeedList;
    const QString message = "Could not open the screen: " + failure.text;
    const auto onClosed = [message, detail = failure.detail, isFatal](AlertEvent) {
        qWarning().noquote() << message << detail;
        if (isFatal) QCoreApplication::exit(EXIT_FAILURE);
    };
    showNativeAlert({"Screen error", message, {"OK"}}, {lifetime_, onClosed});
    // Opening the list again after its own failure could recurse without end.
    if (isFatal) return;

    // A Screen reads the navigation state as it is built, so the state has to be reset before the
    // change.
    creator::restore(screens::kSeedList);
    creator::dispatchEvent(kClearLocalTimersAndListeners);
    changeScene(screens::kSeedList, Effect::None, {});
}

void Scenwright::whenIdle(Owner owner, std::function<void()> action) {
    waiting_.emplace_back(std::move(owner), std::move(action));
    runWaiting();
}

// An action may start another change, which the rest then wait for.
void Scenwright::runWaiting() {
    while (!busy_ && !waiting_.empty()) {
        const auto action = std::move(waiting_.front());
        // Taken off before it runs, because the action may itself call whenIdle() and so enter
        // this loop again.
        waiting_.pop_front();
        action();
    }
}

namespace scenwright {

bool changeScene(const QString& name, Effect effect, const EffectParams& params) {
    return Scenwright::current().changeScene(name, effect, params);
}

bool isBusy() { return Scenwright::current().isBusy(); }

QString currentName() { return Scenwright::current().currentName(); }

void whenIdle(Owner owner, std::function<void()> action) {
    Scenwright::current().whenIdle(std::move(owner), std::move(action));
}

void keepAcrossScreens(DisplayObject& object) { Scenwright::current().keepAcrossScreens(object); }

}  // namespace scenwright
}  // namespace tollundra
