// The notifier, as the program runs it, against a stand-in for the desktop's notification service on a bus of its own.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/launch/options.h"
#include "platform/desktop/push_queue_client.h"
#include "platform/desktop/secrets.h"
#include "protocol/escaping.h"
#include "server/storage/context.h"
#include "support/community.h"
#include "support/printers.h"

namespace tollundra {
namespace {

using testing::ElementsAre;

constexpr char kService[] = "org.freedesktop.Notifications";
constexpr char kPath[] = "/org/freedesktop/Notifications";
// The limit is wide because real processes have to start; a condition that is met ends the wait at
// once.
constexpr auto kPatience = std::chrono::seconds(60);

// Remembers every notice. While it is held, it takes notices without answering; it fails as many as it is told to.
class StandInService final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    // Returning true tells Qt that the message is dealt with, even if no reply was sent, as for a
    // held notice. On false Qt itself answers with an error.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() == "GetCapabilities") {
            ++askedForCapabilities;
            connection.send(message.createReply(QStringList{"actions", "body"}));
        } else if (message.member() == "Notify") {
            // Argument 4 of Notify is the body. Argument 5 lists the actions as pairs of key and
            // label, so a single one is stored as "default,Open".
            bodies << message.arguments().value(4).toString();
            actions << message.arguments().value(5).toStringList().join(',');
            // A notice that fails or is held is counted in bodies but not in shown, which is how
            // the tests tell an attempt from a success.
            if (failures > 0) {
                --failures;
                connection.send(message.createErrorReply(QDBusError::Failed, "restarting"));
            } else if (!isHeld) {
                shown << bodies.back();
                // The id is the number of notices received so far, failed ones included: the
                // second gets 2. Tests pass these ids to clickNotice().
                connection.send(message.createReply(QVariant::fromValue(uint(bodies.size()))));
            }
        } else {
            return false;
        }
        return true;
    }

    int askedForCapabilities = 0;  // As every notifier does when it starts.
    QStringList bodies;
    QStringList actions;
    QStringList shown;
    bool isHeld = false;
    int failures = 0;
};

// Hears the counts that the notifier shows on the launcher.
class LauncherWatch : public QObject {
    Q_OBJECT

public:
    QList<std::pair<QString, qint64>> counts;  // The entry, and the count, or -1 where it is hidden.

public Q_SLOTS:
    // The name and the argument types must match the SLOT() text in the fixture's constructor,
    // because the connection is looked up by that text at run time.
    void update(const QString& entry, const QVariantMap& properties) {
        counts.append(
            {entry, properties.value("count-visible").toBool() ? properties.value("count").toLongLong() : -1});
    }
};

class Notifier : public testing::Test {
protected:
    // A session bus that knows no services to start on demand, so that no notification daemon of the machine's own
    // comes up on it, and nothing outlives the test.
    QString sealedBusConfig() const {
        const QString path = device.filePath("bus.conf");
        writePrivateFile(path, R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)");
        return path;
    }

    Notifier() {
        // The daemon prints its address as the first line of its output, which is read below. With
        // --nofork it stays the child of this QProcess and so ends with it.
        bus.start("dbus-daemon", {"--config-file=" + sealedBusConfig(), "--nofork", "--print-address=1"});
        EXPECT_TRUE(bus.waitForReadyRead());
        address = QString::fromUtf8(bus.readLine()).trimmed();
        connection = QDBusConnection::connectToBus(address, "stand-in");
        // Only the object is registered here. The service's name is missing until
        // offerTheService(), so a test can also run the notifier without a service.
        connection.registerVirtualObject(kPath, &service);
        // The empty service and path match every sender and object, since the notifier's own name
        // on the bus is not known beforehand.
        connection.connect({}, {}, "com.canonical.Unity.LauncherEntry", "Update", &launcher,
                           SLOT(update(QString, QVariantMap)));

        // The folder and the server must agree on this pair: the token is registered below for the
        // phone's identifier, and the server refuses a fetch that comes with another one.
        writePrivateFile(device.filePath("identifier"), "phone-identifier");
        writePrivateFile(device.filePath("push-token"), "phone-token");
        community.call("addUser", {{"type", "push"}, {"pushtoken", "phone-token"}}, phone);
    }
    // Qt keeps connections by name for the whole process, so without this the next test would get
    // the old one, to a bus that has ended.
    ~Notifier() override { QDBusConnection::disconnectFromBus("stand-in"); }

    void offerTheService() { EXPECT_TRUE(connection.registerService(kService)); }

    // QProcess ends it, if need be, when it goes.
    QProcess& startNotifier(const QString& busAddress = {}) {
        // Each process is held by pointer, so that references returned earlier stay valid when the
        // vector grows.
        QProcess& notifier = *notifiers.emplace_back(std::make_unique<QProcess>());
        // Replaces the whole environment, so that the notifier sees this test's bus and home and
        // not those of the desktop session.
        notifier.setEnvironment({"HOME=" + device.path(), "LANG=C.UTF-8", "QT_QPA_PLATFORM=offscreen",
                                 "XDG_RUNTIME_DIR=" + QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                                 "DBUS_SESSION_BUS_ADDRESS=" + (busAddress.isEmpty() ? address : busAddress)});
        notifier.start(QCoreApplication::applicationDirPath() + "/tollundra",
                       {"--notifications", "--site", community.site(), "--data-dir", device.path()});
        return notifier;
    }

    static void await(const std::function<bool()>& condition) {
        const QDeadlineTimer deadline(kPatience);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Asks once more, so that a condition met in the last round still counts. A failure here
        // leaves only await(); the calling test is marked as failed but runs on.
        ASSERT_TRUE(condition());
    }

    // Reads the server's own table, where a push stays until the notifier has reported it as
    // shown.
    qint64 queued() {
        qint64 count = 0;
        community.transact(
            [&](const server::Context& context) { count = context.db.integer("SELECT count(*) FROM pushes"); });
        return count;
    }

    // As the service does, with the token first where it has one.
    void clickNotice(uint id, const QString& activationToken = {}) {
        // Signals from one connection arrive in the order in which they were sent, so the notifier
        // knows the token by the time of the click.
        if (!activationToken.isEmpty()) {
            QDBusMessage token = QDBusMessage::createSignal(kPath, kService, "ActivationToken");
            token << id << activationToken;
            connection.send(token);
        }
        QDBusMessage click = QDBusMessage::createSignal(kPath, kService, "ActionInvoked");
        click << id << QString("default");
        connection.send(click);
    }

    Community community;
    const Player phone{.identifier = "phone-identifier"};
    QTemporaryDir device;
    QProcess bus;
    QString address;
    QDBusConnection connection{"stand-in"};
    StandInService service;
    LauncherWatch launcher;
    // The last member is destroyed first, so the notifiers end while the bus and the server are
    // still there.
    std::vector<std::unique_ptr<QProcess>> notifiers;
};

// A click starts a stand-in for the app, which writes down its activation token and arguments and ends; at first it
// cannot be started.
TEST_F(Notifier, ShowsAQueuedPushOnceAndAClickLaunchesTheAppWithIt) {
    offerTheService();
    const QString app = device.filePath("app");
    // The script writes a temporary file and then renames it, so launches() cannot read half a
    // file. The process number in the final name keeps launches apart, and the pattern app.[0-9]*
    // passes over the temporary one.
    writePrivateFile(
        app, "#!/bin/sh\nprintf '%s\\n' \"$XDG_ACTIVATION_TOKEN\" \"$@\" >\"$0.tmp\" && mv \"$0.tmp\" \"$0.$$\"\n");
    writePrivateFile(device.filePath("settings.ini"), "notificationProgram = " + app.toUtf8() + '\n');
    // Each launch, as its activation token and its options, in no order.
    const auto launches = [&] {
        std::vector<std::pair<QString, Options>> read;
        for (const QFileInfo& file : QDir(device.path()).entryInfoList({"app.[0-9]*"}, QDir::Files)) {
            QFile written(file.filePath());
            EXPECT_TRUE(written.open(QIODevice::ReadOnly));
            QStringList lines = QString::fromUtf8(written.readAll()).split('\n');
            // Each line ends with a line break, so the split leaves an empty last piece. The first
            // line is the activation token, empty if there was none, and the rest are the
            // arguments.
            EXPECT_EQ(lines.takeLast(), "");
            const QString token = lines.takeFirst();
            read.emplace_back(token, parseOptions(QStringList{"tollundra"} + lines));
        }
        return read;
    };

    community.push("Fresh news", {{"t", "news"}});
    QProcess& notifier = startNotifier();
    await([&] { return service.bodies.size() == 1; });
    // The push leaves the queue only once it has been shown, so the second one is fetched on its
    // own.
    await([&] { return queued() == 0; });
    community.push("Second");
    await([&] { return service.bodies.size() == 2; });
    EXPECT_THAT(service.bodies, ElementsAre("Fresh news", "Second"));
    EXPECT_EQ(service.actions.at(0), "default,Open");
    const QString entry = "application://tollundra.desktop";
    await([&] { return launcher.counts.size() == 3; });
    // The notifier starts by hiding the count, recorded as -1, and then raises it with each
    // notice.
    EXPECT_THAT(launcher.counts, ElementsAre(std::pair(entry, -1), std::pair(entry, 1), std::pair(entry, 2)));

    // The script has no right to execute yet, so this launch fails and must be reported without
    // ending the notifier.
    clickNotice(1);
    QByteArray errors;
    // The message may arrive in pieces, so they are gathered until the line is complete.
    await([&] { return (errors += notifier.readAllStandardError()).endsWith('\n'); });
    EXPECT_EQ(errors, "tollundra: cannot start " + app.toUtf8() + '\n');

    QFile::setPermissions(app, QFile::ReadOwner | QFile::ExeOwner);
    // The failed launch has not used up the notice: the same id must now start the app.
    clickNotice(1, "token-1");
    await([&] { return launches().size() == 1; });
    const auto [token, launched] = launches().front();
    EXPECT_EQ(token, "token-1");
    EXPECT_EQ(launched.dataDir, device.path());
    EXPECT_EQ(launched.site, community.site());
    ASSERT_TRUE(launched.notification);
    EXPECT_EQ(launched.notification->alert, "Fresh news");
    EXPECT_EQ(launched.notification->custom, QJsonObject({{"t", "news"}}));

    // A new notification daemon numbers its notices afresh: a click on its first is not one on the old first.
    connection.unregisterService(kService);
    offerTheService();
    // Under the old service, 2 was the notice "Second". This click must start nothing, which the
    // list at the end confirms by holding only "Fresh news" and "Third".
    clickNotice(2);
    community.push("Third");
    await([&] { return launcher.counts.size() == 4; });  // Once it has been shown.
    EXPECT_EQ(service.bodies.size(), 3);
    clickNotice(3);
    await([&] { return launches().size() == 2; });
    QStringList launchedWith;
    for (const auto& [token, options] : launches()) launchedWith << token + ':' + options.notification->alert;
    EXPECT_THAT(launchedWith, testing::UnorderedElementsAre("token-1:Fresh news", ":Third"));
}

TEST_F(Notifier, LeavesThePushesToAnOpenWindow) {
    offerTheService();
    PushQueueClient window(device.path(), "phone-token", "phone-identifier");
    // The window has the turn before the notifier starts, so the notifier must leave the queued
    // push alone.
    ASSERT_TRUE(window.takeTurn());
    community.push("For the window");
    startNotifier();
    await([&] { return service.askedForCapabilities == 1; });

    // The window shows it, and the next fetch names it.
    const auto fetch = [&] {
        const ServerReply reply = community.post("push/fetch", window.fetchRequest({}).body);
        return window.receive({reply.status, reply.body});
    };
    const auto fetched = fetch();
    ASSERT_TRUE(fetched && fetched->size() == 1);
    // Marks the push as shown, which the server learns from the second fetch. Without that fetch
    // the push would still be queued when the window lets go, and the notifier would show it
    // again.
    window.handled(fetched->front().id);
    fetch();
    window.letGo();

    community.push("After the window");
    await([&] { return !service.bodies.isEmpty(); });
    EXPECT_THAT(service.bodies, ElementsAre("After the window"));
}

TEST_F(Notifier, LosesNothingWhenKilledBeforeThePushShows) {
    offerTheService();
    // The service takes the notice but does not answer, so the kill lands before the notifier can
    // know that it was shown.
    service.isHeld = true;
    community.push("Kept");
    QProcess& first = startNotifier();
    await([&] { return service.bodies.size() == 1; });
    first.kill();
    first.waitForFinished();
    // Still queued, because the server is told only after the service has answered. The next
    // notifier therefore shows the push a second time, as a repeat is preferred to a loss.
    EXPECT_EQ(queued(), 1);

    service.isHeld = false;
    startNotifier();
    await([&] { return service.bodies.size() == 2; });
    await([&] { return queued() == 0; });
    EXPECT_THAT(service.bodies, ElementsAre("Kept", "Kept"));
}

// As when the notification daemon restarts: the notifier goes on, and the push waits on the server for the next try.
TEST_F(Notifier, KeepsAPushQueuedWhileTheServiceFailsAndShowsItOnceItAnswers) {
    offerTheService();
    // Only the first attempt fails, so "Kept" appears twice in bodies but once in shown.
    service.failures = 1;
    community.push("Kept");
    QProcess& notifier = startNotifier();
    await([&] { return service.shown.size() == 1; });
    await([&] { return queued() == 0; });
    community.push("Next");
    await([&] { return service.shown.size() == 2; });
    EXPECT_THAT(service.bodies, ElementsAre("Kept", "Kept", "Next"));
    EXPECT_THAT(service.shown, ElementsAre("Kept", "Next"));
    EXPECT_EQ(notifier.state(), QProcess::Running);
    EXPECT_EQ(notifier.readAllStandardError(), "");
}

// As when the folder's identifier is not the one that its token was registered with.
TEST_F(Notifier, TriesARefusedFetchAgainAndSaysOnceWhy) {
    offerTheService();
    writePrivateFile(device.filePath("identifier"), "another-identifier");
    QProcess& notifier = startNotifier();
    const auto refusals = [&] { return community.log().filter("another device's push token").size(); };
    // The second refusal in the server's log proves that the notifier tried again; the single line
    // in its errors proves that it did not repeat the reason.
    await([&] { return refusals() >= 2; });
    EXPECT_EQ(notifier.state(), QProcess::Running);
    EXPECT_EQ(notifier.readAllStandardError(),
              "tollundra: the server refuses this device's notifications (403): another device's push token\n");
}

TEST_F(Notifier, EndsWithOneLineWithoutABusOrAServiceAndBesideAnother) {
    // Nor does the bus start one.
    EXPECT_THAT(connection.interface()->activatableServiceNames().value(), ElementsAre("org.freedesktop.DBus"));
    const auto outcome = [](QProcess& notifier) {
        EXPECT_TRUE(notifier.waitForFinished());
        const QByteArray errors = notifier.readAllStandardError();
        EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
        return std::pair(notifier.exitCode(), errors.trimmed().toStdString());
    };
    EXPECT_EQ(outcome(startNotifier("unix:path=" + device.filePath("no-bus"))),
              std::pair(1, std::string("tollundra: there is no session bus to show notifications on")));
    // The bus is there now, but its service has no name until offerTheService() below, so this is
    // a different message with the same exit code 1.
    EXPECT_EQ(outcome(startNotifier()),
              std::pair(1, std::string("tollundra: there is no notification service on the session bus")));

    offerTheService();
    startNotifier();
    // Waits until the first notifier is at work; started together, either of the two could be the
    // one to give way.
    await([&] { return service.askedForCapabilities == 1; });
    // A second notifier on the same folder ends with 0, since the notifications are being shown
    // and nothing has failed.
    EXPECT_EQ(outcome(startNotifier()),
              std::pair(0, std::string("tollundra: the notifications of this data folder are already being shown")));
}

TEST_F(Notifier, EndsWithOneLineOnADeviceWithoutAPushToken) {
    offerTheService();
    // A file that holds only a line break counts as having no token.
    writePrivateFile(device.filePath("push-token"), "\n");
    QProcess& notifier = startNotifier();
    EXPECT_TRUE(notifier.waitForFinished());
    EXPECT_EQ(notifier.exitCode(), 0);
    EXPECT_EQ(notifier.readAllStandardError(),
              "tollundra: this device has no push token, so there are no notifications to show\n");
    // The notifier must end before it turns to the service at all.
    EXPECT_EQ(service.askedForCapabilities, 0);
}

}  // namespace
}  // namespace tollundra

#include "notifier_test.moc"
