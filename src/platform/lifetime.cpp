/*
 * Stops the program over a dead Ref, having turned its pointer type into a name.
 */
#include "platform/lifetime.h"

#include "platform/misuse.h"

namespace tollundra {

void reachedThroughDeadRef(const std::type_info& pointer) {
    std::string type = typeName(pointer);
    type.pop_back();  // The '*'.
    misuse("A dead or empty Ref<" + type + "> was used");
}

}  // namespace tollundra
