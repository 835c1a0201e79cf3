/*
 * Builds the busy screen when a hold asks for it: a dimmed sheet that blocks input, with a spinner
 * on a dark box in the middle.
 */
#include "platform/native/activity_indicator.h"

#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/native/native_controls.h"
#include "platform/native/press.h"
#include "platform/native/spinner.h"

namespace tollundra {

Hold showActivityIndicator() {
    return nativeControls().busy().hold([] {
        auto& indicator = nativeControls().indicatorLayer().add<Group>();
        blockInputBehind(indicator);
        indicator.add<Rect>(screenRect(), black(50));
        // Box and spinner share this centre, which leaves (76 - 36) / 2 = 20 units around the
        // spinner.
        const At middle = At::center(screenWidth() / 2, screenHeight() / 2);
        indicator.add<RoundedRect>(middle, 76, 76, 14, gray(24, 215));
        indicator.add<SystemSpinner>(middle, 36, kWhite);
        return std::make_shared<Scoped<Group>>(indicator);
    });
}

bool isActivityIndicatorShown() { return nativeControls().busy().isHeld(); }

}  // namespace tollundra
