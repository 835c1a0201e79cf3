/*
 * Stops the program with a message and makes type names readable for it.
 */
#include "platform/misuse.h"

#include <cxxabi.h>

#include <QtGlobal>
#include <cstdlib>
#include <memory>

namespace tollundra {

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangled name is a malloc buffer, hence free as deleter.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? readable.get() : type.name();
}

void misuse(const std::string& message) { qFatal("%s", message.c_str()); }

}  // namespace tollundra
