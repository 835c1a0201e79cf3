// What the frame of an upload list holds, which follows from the list's navigation level alone.
#pragma once

#include "uploads/lists/toolbar_buttons.h"

namespace tollundra::uploads {

// Empty for a list that has section buttons instead.
QString titleOf(const SceneProperties& list);
std::vector<SectionButton> sectionButtonsOf(const SceneProperties& list);
// Empty for a list that has but one order.
QStringList sortChoicesOf(const SceneProperties& list);

bool hasPlatformTabs(const SceneProperties& list);
bool hasUploadButton(const SceneProperties& list);

}  // namespace tollundra::uploads
