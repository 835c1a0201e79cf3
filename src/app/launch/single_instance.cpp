#include "app/launch/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <thread>

#include "app/launch/options.h"
#include "platform/time/millis.h"
#include "protocol/json.h"

namespace tollundra {
namespace {

constexpr auto kPatience = 3s;
constexpr auto kRetryInterval = 50ms;

// The socket cannot lie in the data folder, whose path may be longer than a socket's address. It lies in the user's
// runtime folder, which nobody else may enter: under a known name in the shared temporary folder, another user could
// take the name first and hear every link handed over.
QString socketNameFor(const QString& dataDir) {
    const QByteArray path = QDir(dataDir).canonicalPath().toUtf8();
    const QString name = "tollundra-" + QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(24);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QString() : folder + '/' + name;
}

// One line of JSON.
QByteArray encoded(const LaunchOptions& launch) {
    QJsonObject object{{"link", launch.link}};
    if (launch.notification) object["notification"] = pushNotificationObject(*launch.notification);
    return json::serialize(object) + '\n';
}

LaunchOptions decoded(const QByteArray& line) {
    const QJsonObject object = json::parseObject(line).value_or(QJsonObject());
    return {.link = json::text(object["link"]),
            .notification = parsePushNotification(object["notification"].toObject())};
}

}  // namespace

SingleInstance::SingleInstance(const QString& dataDir)
    : socketName_(socketNameFor(dataDir)), lock_(dataDir + "/app.lock"), isFirst_(lock_.tryTake()) {
    if (!isFirst_) return;
    if (socketName_.isEmpty()) {
        qWarning("Links cannot be handed over: there is no private runtime folder");
        return;
    }
    QLocalServer::removeServer(socketName_);  // An app that was killed leaves its socket behind.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socketName_)) qWarning("Links cannot be handed over: %s", qPrintable(server_.errorString()));
    QObject::connect(&server_, &QLocalServer::newConnection, [this] { accept(); });
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (socket->canReadLine()) onLaunch.notify(decoded(socket->readLine()));
        });
    }
}

void SingleInstance::handOver(const LaunchOptions& launch) const {
    if (socketName_.isEmpty())
        throw LaunchError(
            "the app is already running on this data folder, and there is no private runtime folder "
            "in which to reach it");
    // The first app may have taken its lock and not be listening yet.
    for (const QDeadlineTimer deadline(kPatience); !deadline.hasExpired();) {
        QLocalSocket socket;
        socket.connectToServer(socketName_);
        if (socket.waitForConnected() && socket.write(encoded(launch)) > 0 && socket.waitForBytesWritten()) return;
        std::this_thread::sleep_for(kRetryInterval);
    }
    throw LaunchError("the app is already running on this data folder, and does not answer");
}

}  // namespace tollundra
