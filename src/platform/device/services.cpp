/*
 * Gives callers short ways to the device's services. Each call asks the current platform for its
 * set and hands on a reference from it, so nothing is stored here and a change of platform takes
 * effect at the next call.
 */
#include "platform/device/services.h"

#include "platform/device/advertising.h"
#include "platform/device/build_settings.h"
#include "platform/device/device_facts.h"
#include "platform/device/game_network.h"
#include "platform/device/idle_timer.h"
#include "platform/device/mail.h"
#include "platform/device/pasteboard.h"
#include "platform/device/photo_library.h"
#include "platform/device/push.h"
#include "platform/device/social.h"
#include "platform/device/system_events.h"
#include "platform/platform.h"

namespace tollundra {

// The functions below all come through here, so they too need a current platform. The opener has
// no shortcut: the address gates take it from services() after their checks.
Services& services() { return Platform::current().services(); }

const DeviceFacts& deviceFacts() { return services().facts(); }
const BuildSettings& buildSettings() { return services().settings(); }
SystemEvents& systemEvents() { return services().events(); }
GameNetwork& gameNetwork() { return services().gameNetwork(); }
Push& push() { return services().push(); }
PhotoLibrary& photoLibrary() { return services().photoLibrary(); }
Pasteboard& pasteboard() { return services().pasteboard(); }
MailComposer& mailComposer() { return services().mailComposer(); }
Twitter& twitter() { return services().twitter(); }
Facebook& facebook() { return services().facebook(); }
ShareSheet& shareSheet() { return services().shareSheet(); }
Advertising& advertising() { return services().advertising(); }
IdleTimer& idleTimer() { return services().idleTimer(); }

}  // namespace tollundra
