#include "platform/desktop/desktop_notifications.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QFileInfo>
#include <QUrl>
#include <stdexcept>

#include "platform/desktop/notification_signals.h"
#include "platform/desktop/session_bus.h"
#include "platform/files.h"

namespace tollundra {
namespace {

constexpr char kService[] = "org.freedesktop.Notifications";
constexpr char kPath[] = "/org/freedesktop/Notifications";
constexpr int kServersOwnTimeout = -1;

QDBusMessage callOf(const char* method) { return QDBusMessage::createMethodCall(kService, kPath, kService, method); }

// A file of the build or of the installation, or else the name under which the installation put it in the theme.
QString iconOfApp() {
    const QFileInfo icon(shippedAssetsPath() + "/icon.png");
    return icon.exists() ? QUrl::fromLocalFile(icon.absoluteFilePath()).toString() : QString("tollundra");
}

}  // namespace

DesktopNotifications::DesktopNotifications() : signals_(std::make_unique<NotificationSignals>(*this)) {
    auto bus = desktopBus();
    if (!bus) throw std::runtime_error("there is no session bus to show notifications on");
    // Asking starts a service that the bus starts on demand.
    const QDBusMessage capabilities = bus->call(callOf("GetCapabilities"));
    if (capabilities.type() != QDBusMessage::ReplyMessage) {
        throw std::runtime_error("there is no notification service on the session bus");
    }
    takesMarkup_ = capabilities.arguments().value(0).toStringList().contains("body-markup");
    bus->connect(kService, kPath, kService, "ActionInvoked", signals_.get(), SLOT(actionInvoked(uint, QString)));
    bus->connect(kService, kPath, kService, "NotificationClosed", signals_.get(), SLOT(notificationClosed(uint, uint)));
    bus->connect(kService, kPath, kService, "ActivationToken", signals_.get(), SLOT(activationToken(uint, QString)));
    serviceWatcher_ = std::make_unique<QDBusServiceWatcher>(kService, *bus, QDBusServiceWatcher::WatchForOwnerChange);
    QObject::connect(serviceWatcher_.get(), &QDBusServiceWatcher::serviceOwnerChanged, signals_.get(),
                     [this] { onServiceChanged.notify(); });
}

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::show(Owner owner, const Notice& notice, std::function<void(std::optional<uint>)> onShown) {
    QDBusMessage call = callOf("Notify");
    const QVariantMap hints{{"desktop-entry", "tollundra"}};
    call << notice.appName << uint{0} << iconOfApp() << notice.summary
         << (takesMarkup_ ? notice.body.toHtmlEscaped() : notice.body) << QStringList{kNoticeAction, "Open"} << hints
         << kServersOwnTimeout;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), signals_.get());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [onShown = Callback<void(std::optional<uint>)>(std::move(owner), std::move(onShown))](
                         QDBusPendingCallWatcher* finished) {
                         const QDBusPendingReply<uint> reply = *finished;
                         finished->deleteLater();
                         onShown(reply.isValid() ? std::optional(reply.value()) : std::nullopt);
                     });
}

}  // namespace tollundra
