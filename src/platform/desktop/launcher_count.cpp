/*
 * Announces the count in a launcher-entry signal on the session bus, one signal for each call, and
 * sends nothing when there is no bus.
 */
#include "platform/desktop/launcher_count.h"

#include <QDBusMessage>

#include "platform/desktop/session_bus.h"

namespace tollundra {
namespace {

// The installed desktop entry, by its id.
constexpr char kEntry[] = "application://tollundra.desktop";
constexpr char kPath[] = "/tollundra/launcher";

}  // namespace

void showLauncherCount(int count) {
    auto bus = desktopBus();
    if (!bus) return;
    QDBusMessage update = QDBusMessage::createSignal(kPath, "com.canonical.Unity.LauncherEntry", "Update");
    // A count of 3 goes out as 3 and visible, 0 as 0 and not visible.
    const QVariantMap properties{{"count", qint64{count}}, {"count-visible", count > 0}};
    update << QString(kEntry) << properties;
    bus->send(update);
}

}  // namespace tollundra
