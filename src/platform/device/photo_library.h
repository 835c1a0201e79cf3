// The user's photos and the camera.
#pragma once

#include "platform/files.h"
#include "platform/lifetime.h"

namespace tollundra {

enum class PhotoSource { Library, Camera };

class PhotoLibrary {
public:
    virtual ~PhotoLibrary() = default;

    // Puts an upright copy of what the user picks into `target`, and tells later whether there is one. The copy keeps
    // its format whatever the target is called, and may be no picture at all: check it.
    virtual void pick(Owner owner, PhotoSource source, const File& target, std::function<void(bool picked)> onDone) = 0;

    // Adds a picture to the user's photos, never replacing one.
    [[nodiscard]] virtual bool save(const File& picture) = 0;
};

PhotoLibrary& photoLibrary();

}  // namespace tollundra
