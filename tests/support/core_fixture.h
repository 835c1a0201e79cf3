// The core on a platform without a window, for tests of widgets and of anything else below a whole screen.
#pragma once

#include "core/core.h"
#include "support/platform_fixture.h"

namespace tollundra {

class CoreTest : public PlatformTest {
protected:
    Core core;
};

}  // namespace tollundra
