// The desktop's session bus, which carries the notifications and the launcher's count alike.
#pragma once

#include <QDBusConnection>
#include <optional>

namespace tollundra {

// Empty when there is none.
std::optional<QDBusConnection> desktopBus();

}  // namespace tollundra
