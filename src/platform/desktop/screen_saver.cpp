#include "platform/desktop/screen_saver.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace tollundra {
namespace {

constexpr char kService[] = "org.freedesktop.ScreenSaver";
constexpr char kConnectionName[] = "keep-awake";

// The screen saver is held back for as long as the connection that asked for it stays open.
class Inhibition {
public:
    Inhibition() {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
        auto call = QDBusMessage::createMethodCall(kService, "/org/freedesktop/ScreenSaver", kService, "Inhibit");
        call << "Tollundra"
             << "Uploading";
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnectionName).send(call);
    }
    Inhibition(const Inhibition&) = delete;
    Inhibition& operator=(const Inhibition&) = delete;
    ~Inhibition() { QDBusConnection::disconnectFromBus(kConnectionName); }
};

}  // namespace

std::shared_ptr<void> ScreenSaver::keepAwake() { return std::make_shared<Inhibition>(); }

}  // namespace tollundra
