// Clipping display objects to the app's masks. A centre is in the object's local space, where a leaf's is (0, 0).
//
//     masks::apply(panel, {screenWidth(), 180}, {screenWidth() / 2, 90});
#pragma once

#include "core/masks/mask_shape.h"
#include "platform/display/display_object.h"

namespace tollundra::masks {

Mask load(const MaskShape& shape);
void apply(DisplayObject& object, const MaskShape& shape, QPointF center = {});

// A mask that ships with the app, such as "mask-avatar5.png", at half scale and centred on the object.
void applyShipped(DisplayObject& object, const QString& name);

// The shapes that are more than a rectangle.
MaskShape profilePictureTop();  // Fades out over its lowest 100.
MaskShape fadingList();         // 182 high, fading out at both ends.
MaskShape openTop();            // Shows everything above its lower edge.
MaskShape roundedPopup();

// Queues a shape whose bitmap is not on disk yet.
void checkMask(const MaskShape& shape);
// Queues the shapes above, so that no screen has to wait for one.
void checkStartUpMasks();
// Draws what is queued, one bitmap at a time, then calls back: at once when nothing is.
void makeMasks(Callback<void()> onDone);

}  // namespace tollundra::masks
