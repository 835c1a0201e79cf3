/*
 * Adds the system's layers to one group; members are initialised in the order of their
 * declaration, so the alerts come last.
 */
#include "platform/native/native_controls.h"

#include "platform/native/alert_view.h"
#include "platform/native/status_bar_view.h"

namespace tollundra {

NativeControls::NativeControls(Group& systemLayer)
    : focus_(systemLayer.add<Group>()),
      statusBar_(systemLayer.add<StatusBarView>()),
      indicatorLayer_(systemLayer.add<Group>()),
      alerts_(systemLayer.add<AlertStack>()) {}

}  // namespace tollundra
