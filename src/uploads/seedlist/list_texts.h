// What the upload list says while it loads, and when it has nothing to show.
#pragma once

#include "core/navigation.h"

namespace tollundra::uploads {

QString loadingText(const SceneProperties& list);
QString emptyText(const SceneProperties& list);

}  // namespace tollundra::uploads
