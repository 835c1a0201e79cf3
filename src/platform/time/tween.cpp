/*
 * Moves a display object's properties over time by treating a tween as a set of optional targets,
 * matched to getters and setters through one table. Both property tweens come down to a step
 * function that interpolates between two such sets, and the shared frame clock drives it. The
 * object is passed on as the animation's owner, because the step keeps a bare reference to it.
 */
#include "platform/time/tween.h"

#include <cmath>

#include "platform/display/leaf.h"
#include "platform/time/clock.h"

namespace tollundra {
namespace {

using Object = DisplayObject;

struct Property {
    std::optional<double> Tween::*target;
    double (*read)(const Object&);
    void (*write)(Object&, double);
};

// A field of Tween moves something only if it has a row here. Scale and mask position are set in
// pairs, so each writer reads the other half afresh, which lets both halves be tweened at once.
// Width and height throw std::bad_cast on an object that is not a SizedLeaf.
constexpr Property kProperties[] = {
    {&Tween::x, [](const Object& o) { return o.x(); }, [](Object& o, double v) { o.setX(v); }},
    {&Tween::y, [](const Object& o) { return o.y(); }, [](Object& o, double v) { o.setY(v); }},
    {&Tween::alpha, [](const Object& o) { return o.alpha(); }, [](Object& o, double v) { o.setAlpha(v); }},
    {&Tween::xScale, [](const Object& o) { return o.xScale(); },
     [](Object& o, double v) { o.setScale(v, o.yScale()); }},
    {&Tween::yScale, [](const Object& o) { return o.yScale(); },
     [](Object& o, double v) { o.setScale(o.xScale(), v); }},
    {&Tween::rotation, [](const Object& o) { return o.rotation(); }, [](Object& o, double v) { o.setRotation(v); }},
    {&Tween::width, [](const Object& o) { return o.width(); },
     [](Object& o, double v) { dynamic_cast<SizedLeaf&>(o).setWidth(v); }},
    {&Tween::height, [](const Object& o) { return o.height(); },
     [](Object& o, double v) { dynamic_cast<SizedLeaf&>(o).setHeight(v); }},
    {&Tween::maskX, [](const Object& o) { return o.maskPosition().x(); },
     [](Object& o, double v) { o.setMaskPosition(QPointF(v, o.maskPosition().y())); }},
    {&Tween::maskY, [](const Object& o) { return o.maskPosition().y(); },
     [](Object& o, double v) { o.setMaskPosition(QPointF(o.maskPosition().x(), v)); }},
};

// The tween, with the object's present values in place of its targets.
Tween presentValues(const Object& object, Tween tween) {
    // Empty properties stay empty, and time, delay and ease are carried over unchanged.
    for (const Property& property : kProperties) {
        if (tween.*property.target) tween.*property.target = property.read(object);
    }
    return tween;
}

// Requires `from` to hold a value wherever `to` does. std::lerp gives the exact ends at 0 and 1:
// from 100 to 200, a progress of 0.25 writes 125.
void writeBetween(Object& object, const Tween& from, const Tween& to, double progress) {
    for (const Property& property : kProperties) {
        const auto& target = to.*property.target;
        if (target) property.write(object, std::lerp(*(from.*property.target), *target, progress));
    }
}

}  // namespace

Handle tweenTo(DisplayObject& object, const Tween& tween, Callback<void()> onComplete) {
    // With a delay the start stays empty until the first step, so changes made to the object
    // during the wait are respected.
    auto start = tween.delay > 0ms ? std::nullopt : std::optional(presentValues(object, tween));
    auto step = [&object, tween, start](double progress) mutable {
        if (!start) start = presentValues(object, tween);
        writeBetween(object, *start, tween, progress);
    };
    return animate(object, tween, std::move(step), std::move(onComplete));
}

Handle tweenFrom(DisplayObject& object, const Tween& tween, Callback<void()> onComplete) {
    // Must be read before the jump below overwrites these values. Progress 0 then writes the
    // tween's own values.
    const Tween home = presentValues(object, tween);
    writeBetween(object, tween, home, 0);
    return tweenTo(object, home, std::move(onComplete));
}

Handle animate(Owner owner, const Tween& timing, std::function<void(double)> step, Callback<void()> onComplete) {
    return frameClock().addAnimation(std::move(owner), timing, std::move(step), std::move(onComplete));
}

}  // namespace tollundra
