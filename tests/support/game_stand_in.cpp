/*
 * Plays game servers on loopback ports for tests that ask such servers for their status. A script
 * maps the bytes received to an answer, and addTcp() and addUdp() put it behind a port that the
 * system picks. The sockets, the held answers and the flag for holding belong to a thread of their
 * own, which the test's thread reaches through runOn(); only the count of contacts is shared,
 * under a mutex. The rest builds the scripts and the bytes they send.
 */
#include "support/game_stand_in.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtEndian>

namespace tollundra {
namespace {

// Holds zero bytes, so it must be copied with its length, 16, and not as a C string.
constexpr char kMagic[] = "\x00\xFF\xFF\x00\xFE\xFE\xFE\xFE\xFD\xFD\xFD\xFD\x12\x34\x56\x78";

// The type sets the width, which is why callers cast: a quint16 of 5 gives 00 05, a qint64 eight
// bytes.
template <typename Number>
QByteArray bigEndian(Number value) {
    QByteArray bytes(sizeof(Number), '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray utf16(const QString& text) {
    QByteArray bytes;
    for (const QChar unit : text) bytes += bigEndian(unit.unicode());
    return bytes;
}

// The session of a query datagram, as its replies repeat it.
QByteArray sessionOf(const QByteArray& datagram) { return datagram.mid(3, 4); }

// Waits until the work is done, so it may capture locals by reference. Calling it from the home
// thread itself would deadlock.
template <typename Run>
void runOn(QObject* home, Run&& run) {
    QMetaObject::invokeMethod(home, std::forward<Run>(run), Qt::BlockingQueuedConnection);
}

}  // namespace

StandInGameServers::StandInGameServers() : home_(new QObject) {
    // Sockets are later created on this thread as children of home_, so their events arrive there
    // too.
    home_->moveToThread(&thread_);
    thread_.start();
}

StandInGameServers::~StandInGameServers() {
    // Deletes the sockets along with their parent on the thread they live in, while its event loop
    // still runs.
    runOn(home_, [this] { delete home_; });
    thread_.quit();
    thread_.wait();
}

void StandInGameServers::hold() {
    runOn(home_, [this] { isHeld_ = true; });
}

void StandInGameServers::release() {
    runOn(home_, [this] {
        isHeld_ = false;
        // The exchange empties the list first, so each held answer is sent once.
        for (const auto& send : std::exchange(held_, {})) send();
    });
}

int StandInGameServers::contacts() const {
    const std::lock_guard lock(mutex_);
    return contacts_;
}

// Counts from construction, not from this call, and gives up with false after 20 seconds.
bool StandInGameServers::awaitContacts(int count) const {
    std::unique_lock lock(mutex_);
    return contacted_.wait_for(lock, std::chrono::seconds(20), [&] { return contacts_ >= count; });
}

void StandInGameServers::contacted() {
    const std::lock_guard lock(mutex_);
    ++contacts_;
    contacted_.notify_all();
}

quint16 StandInGameServers::addTcp(TcpScript script) {
    quint16 port = 0;
    runOn(home_, [&] {
        auto* server = new QTcpServer(home_);
        server->listen(QHostAddress::LocalHost);
        port = server->serverPort();
        QObject::connect(server, &QTcpServer::newConnection, server, [this, server, script] {
            while (QTcpSocket* socket = server->nextPendingConnection()) {
                contacted();
                // TCP may deliver a request in pieces, so the script sees everything received so
                // far each time, until it gives an answer.
                auto received = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received, script] {
                    *received += socket->readAll();
                    const auto answer = script(*received);
                    if (!answer) return;
                    // Ends the reading, so the script is asked no more on this connection. It also
                    // drops the deleteLater connection, which the next line restores.
                    socket->disconnect(socket);
                    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                    // The client may be gone before a held answer is released; the QPointer is
                    // then null and nothing is written.
                    const auto send = [socket = QPointer(socket), answer = *answer] {
                        if (!socket) return;
                        socket->write(answer.bytes);
                        if (answer.hangUp) socket->disconnectFromHost();
                    };
                    // The contact is already counted, so a test can wait for it and then call
                    // release(). UDP replies are not held.
                    if (isHeld_) return held_.push_back(send);
                    send();
                });
            }
        });
    });
    return port;
}

quint16 StandInGameServers::addUdp(UdpScript script) {
    quint16 port = 0;
    runOn(home_, [&] {
        auto* socket = new QUdpSocket(home_);
        socket->bind(QHostAddress::LocalHost, 0);
        port = socket->localPort();
        QObject::connect(socket, &QUdpSocket::readyRead, socket, [this, socket, script] {
            while (socket->hasPendingDatagrams()) {
                // Here every datagram counts as a contact, while for TCP it is every connection.
                contacted();
                QHostAddress sender;
                quint16 senderPort = 0;
                QByteArray datagram(static_cast<qsizetype>(socket->pendingDatagramSize()), '\0');
                socket->readDatagram(datagram.data(), datagram.size(), &sender, &senderPort);
                for (const QByteArray& reply : script(datagram)) socket->writeDatagram(reply, sender, senderPort);
            }
        });
    });
    return port;
}

// Seven bits to a byte, lowest first, with the top bit set while more follow: 300 gives AC 02. The
// loop runs at least once, so 0 gives one zero byte.
QByteArray varInt(quint32 value) {
    QByteArray bytes;
    do {
        const char low = static_cast<char>(value & 0x7F);
        value >>= 7;
        bytes += value != 0 ? static_cast<char>(low | 0x80) : low;
    } while (value != 0);
    return bytes;
}

QByteArray framed(const QByteArray& bytes) { return varInt(bytes.size()) + bytes; }

QByteArray listPingStatus(const QString& description, int online, int limit) {
    const QJsonObject status{{"version", QJsonObject{{"name", "1.20"}, {"protocol", 763}}},
                             {"players", QJsonObject{{"online", online}, {"max", limit}}},
                             {"description", QJsonObject{{"text", description}}}};
    return QJsonDocument(status).toJson(QJsonDocument::Compact);
}

TcpScript listPingServer(const QByteArray& statusJson) {
    return [statusJson](const QByteArray& received) -> std::optional<TcpAnswer> {
        // The handshake, then the status request: a packet of length 1 that holds the id 0.
        if (!received.endsWith(QByteArray("\x01\x00", 2))) return std::nullopt;
        // The inner length covers the JSON, the outer one the id as well: 200 bytes of JSON get
        // the prefix C8 01, and the packet's length is 1 + 2 + 200 = 203.
        return TcpAnswer{framed(QByteArray(1, '\0') + framed(statusJson))};
    };
}

TcpScript oldPcServer(const QString& kickText) {
    return [kickText](const QByteArray& received) -> std::optional<TcpAnswer> {
        if (received[0] != '\xFE') return TcpAnswer{{}, true};
        // The length counts UTF-16 units, not bytes: "Hi" gives FF 00 02 00 48 00 69.
        return TcpAnswer{'\xFF' + bigEndian(static_cast<quint16>(kickText.size())) + utf16(kickText), true};
    };
}

QByteArray pong(const QByteArray& serverId) {
    return '\x1C' + bigEndian<qint64>(1) + bigEndian<qint64>(2) + QByteArray(kMagic, 16) +
           bigEndian(static_cast<quint16>(serverId.size())) + serverId;
}

// Without a player list the server ignores queries and answers pings only; an empty list does
// answer, with nobody on it. The name must hold no semicolon, which would shift the fields, and no
// marker such as %2, which a later arg() would fill.
UdpScript pocketServer(const QString& name, int online, int limit, std::optional<QStringList> players) {
    const QByteArray id = QString("PE;%1;600;1.20;%2;%3;123456;Second line;Survival;1;19132;19133;")
                              .arg(name)
                              .arg(online)
                              .arg(limit)
                              .toUtf8();
    return [id, name, players](const QByteArray& datagram) -> QByteArrayList {
        if (datagram.startsWith('\x01')) return {pong(id)};
        if (!players || !datagram.startsWith("\xFE\xFD")) return {};
        constexpr qint32 kToken = 9513307;
        // The token goes out as decimal text but must come back as four big-endian bytes, 00 91 29
        // 5B, from offset 7.
        if (datagram[2] == '\x09') return {'\x09' + sessionOf(datagram) + QByteArray::number(kToken) + '\0'};
        constexpr qsizetype kFullStatRequest = 15;
        // 3 bytes of header, 4 of session, 4 of token and 4 more make 15; a request without the
        // last four gets no reply.
        if (datagram.size() != kFullStatRequest || datagram.mid(7, 4) != bigEndian(kToken)) return {};
        QByteArray stat = '\0' + sessionOf(datagram) + QByteArray("splitnum\0\x80\0", 11);
        stat += QByteArray("hostname\0", 9) + name.toUtf8() + '\0' + QByteArray("plugins\0\0", 9) + '\0';
        stat += QByteArray("\x01player_\0\0", 10);
        for (const QString& player : *players) stat += player.toUtf8() + '\0';
        // Each name ends in a zero byte, and one more closes the list.
        return {stat + '\0'};
    };
}

}  // namespace tollundra
