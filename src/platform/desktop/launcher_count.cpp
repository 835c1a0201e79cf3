#include "platform/desktop/launcher_count.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace tollundra {
namespace {

// The installed desktop entry, by its id.
constexpr char kEntry[] = "application://tollundra.desktop";
constexpr char kPath[] = "/org/example/tollundra/launcher";

}  // namespace

void showLauncherCount(int count) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    QDBusMessage update = QDBusMessage::createSignal(kPath, "com.canonical.Unity.LauncherEntry", "Update");
    const QVariantMap properties{{"count", qint64{count}}, {"count-visible", count > 0}};
    update << QString(kEntry) << properties;
    QDBusConnection::sessionBus().send(update);
}

}  // namespace tollundra
