/*
 * Gives the session bus connection, or nothing when it is not connected.
 */
#include "platform/desktop/session_bus.h"

namespace tollundra {

std::optional<QDBusConnection> desktopBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() ? std::optional(bus) : std::nullopt;
}

}  // namespace tollundra
