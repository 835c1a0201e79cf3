/*
 * Stores the new amount before raising the event, so listeners already read the new value.
 */
#include "core/uploads_amount.h"

#include "core/globals.h"

namespace tollundra::creator {

void setUploadsAmount(std::optional<int> amount) {
    if (std::exchange(globals().uploadsAmount, amount) != amount) dispatchEvent(kUploadsAmountChanged);
}

}  // namespace tollundra::creator
