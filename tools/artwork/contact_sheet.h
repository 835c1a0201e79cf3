// One image of many pictures, on a dark and on a light ground, to judge them side by side.
#pragma once

#include <QImage>

#include "artwork/table.h"

namespace tollundra::artwork {

QImage contactSheet(const std::vector<Table>& tables);

}  // namespace tollundra::artwork
