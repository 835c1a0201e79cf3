// Pages of pictures on a dark and on a light ground, to judge them side by side.
#pragma once

#include <QImage>

#include "artwork/table.h"

namespace tollundra::artwork {

/// A table's pictures at twice their size, on as many pages as it takes to keep each page short enough for a viewer.
std::vector<QImage> contactSheets(const Table& table);

/// Writes `folder`/SUBJECT.png, SUBJECT-2.png ..., and removes the pages of an earlier, longer sheet.
void saveContactSheets(const Table& table, const QDir& folder);

}  // namespace tollundra::artwork
