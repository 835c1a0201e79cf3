// The buttons in the toolbar of a list of uploads.
#pragma once

#include "core/navigation.h"
#include "framework/toolbar.h"

namespace tollundra::uploads {

struct SectionButton {
    QString section;
    QString images = section;  // "all" stands for "all.png", "all-over.png" and "all-pressed.png".
};

// Two or three, side by side in place of a title. The current section's shows pressed and takes no touches; when it has
// no button, they all show pressed and all respond.
void addSectionButtons(Toolbar& toolbar, const std::vector<SectionButton>& buttons, const QString& current,
                       const Callback<void(const QString& section)>& onChoose);

// Starts anew with another section of this list, keeping its platform and version.
void switchSection(const SceneProperties& list, const QString& section);

// Opens the upload window for the list's category and platform.
void addUploadButton(Toolbar& toolbar, const SceneProperties& list);

}  // namespace tollundra::uploads
