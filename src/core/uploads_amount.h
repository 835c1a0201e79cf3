// The number of uploads the user has posted, which the side menu shows. Every change of globals().uploadsAmount goes
// through setUploadsAmount(), so that whatever shows the number hears of it, whether or not a new screen follows.
#pragma once

#include <optional>

#include "core/app_events.h"

namespace tollundra {

// globals().uploadsAmount has changed.
inline const AppEvent<> kUploadsAmountChanged{"uploadsAmountChanged"};

namespace creator {

// Raises kUploadsAmountChanged when the number is not what it was.
void setUploadsAmount(std::optional<int> amount);

}  // namespace creator
}  // namespace tollundra
