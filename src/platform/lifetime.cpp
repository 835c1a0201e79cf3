#include "platform/lifetime.h"

#include <string_view>

#include "platform/misuse.h"

namespace tollundra {

// GCC writes "[with T = tollundra::Rect]" after the signature, clang "[T = tollundra::Rect]".
void reachedThroughDeadRef(const char* function) {
    const std::string_view signature(function);
    const size_t start = signature.rfind("T = ");
    const size_t end = signature.rfind(']');
    const std::string_view type =
        start < end && end != std::string_view::npos ? signature.substr(start + 4, end - start - 4) : signature;
    misuse("A dead or empty Ref<" + std::string(type) + "> was used");
}

}  // namespace tollundra
