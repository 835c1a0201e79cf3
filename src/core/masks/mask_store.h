// The store behind masks.h: the bitmaps that wait to be drawn, and the masks already loaded.
#pragma once

#include <QHash>
#include <deque>

#include "core/masks/mask_shape.h"
#include "platform/display/mask.h"
#include "platform/lifetime.h"

namespace tollundra {

class MaskStore : private Lifetime {
public:
    void check(const MaskShape& shape);
    void makeQueued(Callback<void()> onDone);

    // Draws the bitmap now if its file is missing.
    Mask drawn(const MaskShape& shape);
    std::optional<Mask> shipped(const QString& name);

private:
    std::deque<MaskShape> queue_;
    QHash<QString, std::optional<Mask>> loaded_;  // by file name
};

}  // namespace tollundra
