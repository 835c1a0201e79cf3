// Turns pictures into the files that the app and the site ask for: one for each state, slice and pixel ratio.
#pragma once

#include <QImage>

#include "artwork/table.h"

namespace tollundra::artwork {

/// The size at which a picture is painted, before it is cut into slices.
QSizeF wholeSize(const Picture& picture);

/// Writes the table's files below `share`: names that begin with "site/" as they are, the others into "assets/". Then
/// removes those that it made before and makes no more, so that nothing can ask for a picture that a clean build would
/// not have. The list of what the table made is kept in the file `record`.
void renderTable(const Table& table, const QDir& share, const QString& record);

/// Throws a `Mistake` when two pictures would write the same file.
void checkNames(const std::vector<Table>& tables);

/// Makes the folder too. The extension chooses the format.
void save(const QImage& image, const QString& path);

}  // namespace tollundra::artwork
