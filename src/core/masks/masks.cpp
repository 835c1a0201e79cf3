/*
 * Describes the app's mask shapes in terms of the screen size and passes them to the one MaskStore
 * in Core. At start-up, checkStartUpMasks() has to come before makeMasks(), which draws only what
 * is queued by then. load() needs neither, since the store draws a missing bitmap on demand.
 */
#include "core/masks/masks.h"

#include <cmath>

#include "core/core.h"
#include "protocol/pictures.h"

namespace tollundra::masks {

Mask load(const MaskShape& shape) { return Core::current().masks.drawn(shape); }

void apply(DisplayObject& object, const MaskShape& shape, QPointF center) { object.setMask(load(shape), center); }

void applyShipped(DisplayObject& object, const QString& name) {
    object.setMask(Core::current().masks.shipped(name), object.localBounds().center());
}

MaskShape profilePictureTop() {
    // The height of the picture when it fills the screen's width, rounded down. A 640 by 320
    // picture on a screen 320 wide gives 160, and so a mask 320 high.
    const double pictureHeight = std::floor(kProfilePictureRes.height() * screenWidth() / kProfilePictureRes.width());
    return {.width = screenWidth(),
            .height = 2 * pictureHeight,
            .fadeBottom = 100,
            .customFileName = QString("mask-profilepicturetop-w%1.png").arg(screenWidth())};
}

MaskShape fadingList() { return {.width = screenWidth(), .height = 182, .fadeTop = 30, .fadeBottom = 30}; }

MaskShape openTop() { return {.width = screenWidth(), .height = 4, .openEnds = Qt::TopEdge}; }

MaskShape roundedPopup() {
    // A screen of 320 by 481 gives 242 by 184: half the height is rounded down to 240 before the
    // 56 goes off.
    return {.width = screenWidth() - 78, .height = std::floor(screenHeight() / 2) - 56, .roundedDiam = 6};
}

void checkMask(const MaskShape& shape) { Core::current().masks.check(shape); }

void checkStartUpMasks() {
    for (const MaskShape& shape : {profilePictureTop(), fadingList(), openTop(), roundedPopup()}) checkMask(shape);
}

void makeMasks(Callback<void()> onDone) { Core::current().masks.makeQueued(std::move(onDone)); }

}  // namespace tollundra::masks
