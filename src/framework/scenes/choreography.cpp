/*
 * Describes each screen change as data and moves nothing itself: where the new screen starts,
 * which screen is on top, and the phases of motions, one after another. choreographyOf() picks the
 * description for an effect and leaves the more involved ones to functions of their own. An x of 0
 * is a screen's place at rest, and positions are those of its top-left corner, so a change of
 * scale needs a change of x to keep the screen centred.
 */
#include "framework/scenes/choreography.h"

namespace tollundra {
namespace {

using enum Choreography::Actor;
using Motion = Choreography::Motion;

constexpr double kFallBack = 60;  // How far the screen underneath gives way.
constexpr double kEdgeOn = 0.001;

// Runs for 450 ms whatever time choreographyOf() is given. A target 80 wide on a 320 wide screen
// gives an xScale of 0.25.
Choreography zoomOut(const QRectF& target, QSizeF screen) {
    const Tween shrink{.time = 450ms,
                       .ease = Ease::OutCubic,
                       .x = target.x(),
                       .y = target.y(),
                       .xScale = target.width() / screen.width(),
                       .yScale = target.height() / screen.height()};
    return {.oldOnTop = true, .phases = {{{Old, shrink}, {Extras, {.time = 200ms, .alpha = 0}}}}};
}

// The new screen waits one width to the right until the curtain is opaque; then both change places
// behind it at once. The whole takes twice `time`.
Choreography fade(Millis time, double width) {
    return {.newStart = {.x = width},
            .phases = {{{Curtain, {.time = time, .alpha = 1}}},
                       {{Old, {.time = 0ms, .x = width}}, {New, {.time = 0ms, .x = 0}}},
                       {{Curtain, {.time = time, .alpha = 0}}}}};
}

// Moving x towards the middle while xScale shrinks keeps the screen centred: at half scale on a
// 320 wide screen, x is 80 and the picture 160 wide.
Choreography flip(Millis time, double width) {
    return {.newStart = {.x = width / 2, .xScale = kEdgeOn},
            .phases = {{{Old, {.time = time, .x = width / 2, .xScale = kEdgeOn}}},
                       {{New, {.time = time, .x = 0, .xScale = 1}}}}};
}

Choreography downFlip(Millis time, QSizeF screen) {
    constexpr double kSunk = 0.7;
    // On a 320 x 480 screen the margins are 48 and 72, around a sunken screen of 224 x 336.
    const QSizeF margin = screen * (1 - kSunk) / 2;
    const double middle = screen.width() / 2;
    // The middle phases leave out y and yScale, because both screens are already sunk by then.
    return {
        .newStart = {.x = middle, .y = margin.height(), .xScale = kEdgeOn, .yScale = kSunk},
        .phases = {{{Old, {.time = time, .x = margin.width(), .y = margin.height(), .xScale = kSunk, .yScale = kSunk}}},
                   {{Old, {.time = time, .x = middle, .xScale = kEdgeOn}}},
                   {{New, {.time = time, .x = margin.width(), .xScale = kSunk}}},
                   {{New, {.time = time, .x = 0, .y = 0, .xScale = 1, .yScale = 1}}}}};
}

}  // namespace

Choreography choreographyOf(Effect effect, const EffectParams& params, Millis time, QSizeF screen) {
    const double w = screen.width();
    const double h = screen.height();
    const auto glide = [time](Choreography::Actor actor, Tween tween) {
        tween.time = time;
        tween.ease = Ease::OutCubic;
        return Motion{actor, tween};
    };
    // Dissolves take twice as long as glides and set no easing.
    const auto dissolve = [time](Choreography::Actor actor, double alpha) {
        return Motion{actor, {.time = 2 * time, .alpha = alpha}};
    };
    const Motion across = glide(New, {.x = 0});
    const Motion upOrDown = glide(New, {.y = 0});

    switch (effect) {
        case Effect::None: break;
        case Effect::OverFromRightNew:
            return {.newStart = {.x = w},
                    .phases = {
                        {across, glide(Old, {.x = -kFallBack}), glide(OldVeil, {.alpha = Choreography::kVeilAlpha})}}};
        // The reverse of OverFromRightNew: the new screen starts 60 to the left and its veil
        // clears while the old one slides off above it.
        case Effect::ToRightNew:
            return {.newStart = {.x = -kFallBack},
                    .oldOnTop = true,
                    .phases = {{across, glide(Old, {.x = w}), glide(NewVeil, {.alpha = 0})}}};
        case Effect::OverFromBottom: return {.newStart = {.y = h}, .phases = {{upOrDown}}};
        case Effect::ToBottom: return {.oldOnTop = true, .phases = {{glide(Old, {.y = h})}}};
        case Effect::MoveFromRight:
            // animEndX shifts where the old screen stops: 320 wide and with 50, it ends at -270.
            return {.newStart = {.x = w}, .phases = {{across, glide(Old, {.x = -w + params.animEndX})}}};
        case Effect::MoveFromLeft:
            return {.newStart = {.x = -w}, .phases = {{across, glide(Old, {.x = w + params.animEndX})}}};
        case Effect::MoveFromTop: return {.newStart = {.y = -h}, .phases = {{upOrDown, glide(Old, {.y = h})}}};
        case Effect::MoveFromBottom: return {.newStart = {.y = h}, .phases = {{upOrDown, glide(Old, {.y = -h})}}};
        case Effect::OverFromRight: return {.newStart = {.x = w}, .phases = {{across}}};
        case Effect::OverFromLeft: return {.newStart = {.x = -w}, .phases = {{across}}};
        case Effect::OverFromTop: return {.newStart = {.y = -h}, .phases = {{upOrDown}}};
        case Effect::ToRight: return {.oldOnTop = true, .phases = {{glide(Old, {.x = w})}}};
        case Effect::Crossfade: return {.newStart = {.alpha = 0}, .phases = {{dissolve(New, 1), dissolve(Old, 0)}}};
        case Effect::FadeIn: return {.newStart = {.alpha = 0}, .phases = {{dissolve(New, 1)}}};
        case Effect::FadeOut: return {.oldOnTop = true, .phases = {{dissolve(Old, 0)}}};
        case Effect::ZoomOut: return zoomOut(params.zoomTarget, screen);
        case Effect::Fade: return fade(time, w);
        case Effect::Flip: return flip(time, w);
        case Effect::DownFlip: return downFlip(time, screen);
    }
    // None comes here: the new screen is put in place at once, by a phase of no length.
    return {.newStart = {.x = w}, .phases = {{{New, {.time = 0ms, .x = 0}}}}};
}

}  // namespace tollundra
