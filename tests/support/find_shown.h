// Looking for what the user can see on the display list.
#pragma once

#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/text.h"

namespace tollundra {

// The hindmost shown object of that class that matches, or null.
template <class T, class Matches>
const T* findShown(const DisplayObject& object, const Matches& matches) {
    if (const auto* typed = dynamic_cast<const T*>(&object); typed && typed->isShown() && matches(*typed)) return typed;
    if (!object.asGroup()) return nullptr;
    for (const auto& child : object.asGroup()->children()) {
        if (const T* found = findShown<T>(*child, matches)) return found;
    }
    return nullptr;
}

inline const Text* findText(const DisplayObject& root, const QString& wanted) {
    return findShown<Text>(root, [&](const Text& text) { return text.text() == wanted; });
}

inline const Image* findImage(const DisplayObject& root, const QString& fileName) {
    return findShown<Image>(root, [&](const Image& image) { return image.file().name() == fileName; });
}

}  // namespace tollundra
