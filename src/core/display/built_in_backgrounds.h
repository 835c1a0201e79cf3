// The backgrounds that come with the app, numbered from 1.
#pragma once

#include "platform/files.h"

namespace tollundra {

// The stored choice of a user who wants another one at every start.
inline constexpr int kRandomBackground = 0;

// A number that names none gives one at random.
File builtInBackground(int number);

}  // namespace tollundra
