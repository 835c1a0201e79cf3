// The services that a test's platform is made with. Tests that look at them include recording_services.h.
#pragma once

#include <memory>

#include "platform/device/services.h"

namespace tollundra {

std::unique_ptr<Services> makeRecordingServices();

}  // namespace tollundra
