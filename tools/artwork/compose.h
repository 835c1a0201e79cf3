// Paints a picture's layers over one another.
#pragma once

#include <QImage>

#include "artwork/table.h"

namespace tollundra::artwork {

/// `size` is in units, each of `ratio` pixels. Throws a `Mistake` that names the picture's line.
QImage compose(const Table& table, const Picture& picture, QSizeF size, State state, int ratio);

}  // namespace tollundra::artwork
