// Mistakes in the app's own code that would otherwise corrupt memory. They stop the program in every build, with a
// message that says what was done wrong, instead of letting it run on into a crash far from the cause.
#pragma once

#include <string>
#include <typeinfo>

namespace tollundra {

// The readable name of a type, as the compiler writes it in the source.
std::string typeName(const std::type_info& type);

[[noreturn]] void misuse(const std::string& message);

}  // namespace tollundra
