// The kinds of layer that a table can name.
#pragma once

#include "artwork/canvas.h"

namespace tollundra::artwork {

// shapes.cpp
void paintBox(Canvas& canvas);
void paintCircle(Canvas& canvas);
void paintPolygon(Canvas& canvas);
void paintArrow(Canvas& canvas);
void paintSpinner(Canvas& canvas);

// lettering.cpp
void paintGlyph(Canvas& canvas);
void paintText(Canvas& canvas);
void paintSvg(Canvas& canvas);

// pixel_art.cpp
void paintScene(Canvas& canvas);
void paintAvatar(Canvas& canvas);

}  // namespace tollundra::artwork
