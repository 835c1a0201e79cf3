/*
 * Runs a choreography on two layers. The constructor clips both and poses the new one, playPhase()
 * starts one phase and chains to the next, and cast() finds or makes what a motion moves. After
 * the last phase, or at once if there is none, end() brings the new layer to rest and calls back.
 */
#include "framework/scenes/effect_player.h"

#include "core/display/backdrops.h"
#include "platform/display/shapes.h"

namespace tollundra {
namespace {

void strike(Group& layer, const Choreography::Pose& pose) {
    layer.moveTo(pose.x, pose.y);
    layer.setScale(pose.xScale, pose.yScale);
    layer.setAlpha(pose.alpha);
}

}  // namespace

EffectPlayer::EffectPlayer(Group& oldLayer, Group& newLayer, Choreography choreography, const EffectParams& params,
                           Callback<void()> onEnd)
    : oldLayer_(oldLayer),
      newLayer_(newLayer),
      choreography_(std::move(choreography)),
      extras_(params.transObjects),
      onEnd_(std::move(onEnd)) {
    // Screens keep rows and drawers beyond their edges, which would slide into view with them.
    oldLayer_.clipTo(screenRect());
    newLayer_.clipTo(screenRect());
    strike(newLayer_, choreography_.newStart);
    // strike() sets an absolute position, so the offset has to come after it: a start at 320 with
    // a startX of -20 gives 300.
    newLayer_.moveBy(params.startX, params.startY);
    if (choreography_.oldOnTop) oldLayer_.toFront();
    blocker_ = creator::makePreventTouch();
    playPhase(0);
}

void EffectPlayer::playPhase(size_t index) {
    if (index == choreography_.phases.size()) return end();
    Callback<void()> next{*this, [this, index] { playPhase(index + 1); }};
    for (const auto& motion : choreography_.phases[index]) {
        // Only the first motion gets `next`. The exchange leaves an empty callback for the others,
        // so the next phase starts once.
        tweenTo(cast(motion.actor), motion.tween, std::exchange(next, {}));
    }
}

DisplayObject& EffectPlayer::cast(Choreography::Actor actor) {
    using enum Choreography::Actor;
    switch (actor) {
        case Old: return oldLayer_;
        case New: return newLayer_;
        case OldVeil:
        case NewVeil:
            veil_ = (actor == OldVeil ? oldLayer_ : newLayer_).add<Rect>(screenRect(), kBlack);
            veil_->setAlpha(actor == OldVeil ? 0 : Choreography::kVeilAlpha);
            return *veil_;
        case Curtain:
            // Made once, so a later phase goes on from the alpha that an earlier one left.
            if (!curtain_) {
                curtain_ = creator::makeBlurryBg(*this);
                curtain_->setAlpha(0);
            }
            return *curtain_;
        case Extras: break;
    }
    auto& gathered = add<Group>();
    for (const auto& extra : extras_) {
        if (extra) gathered.insert(*extra);
    }
    return gathered;
}

void EffectPlayer::end() {
    blocker_.reset();
    veil_.reset();
    // The new layer outlives the effect, so neither a pose nor a mask may stay on it.
    strike(newLayer_, {});
    newLayer_.setMask(std::nullopt);
    remove();
    onEnd_();
}

}  // namespace tollundra
