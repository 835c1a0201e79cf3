// tollundra: the app in a window on the desktop, or its notifier without one.
#include <QApplication>
#include <iostream>

#include "app/launch/data_folders.h"
#include "app/launch/desktop_app.h"
#include "app/launch/embedded_server.h"
#include "app/launch/options.h"
#include "app/launch/single_instance.h"
#include "app/push/notifier.h"
#include "platform/desktop/push_queue_client.h"
#include "platform/window/window.h"
#include "protocol/local_server.h"

namespace tollundra {
namespace {

void complain(const QString& reason) { std::cerr << "tollundra: " << reason.simplified().toStdString() << '\n'; }

// Needs no display, so that --help and mistakes are answered without one.
Options readCommandLine(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    return parseOptions(QCoreApplication::arguments());
}

// Without a display Qt would print a page of advice and abort.
std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv) {
    const auto usualHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type != QtFatalMsg) return;
        complain("there is no display to open a window on");
        std::_Exit(EXIT_FAILURE);
    });
    prepareForWindow();
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(usualHandler);
    QApplication::setDesktopFileName("tollundra");
    return application;
}

// A second one on the same data folder ends at once, and so does one for a device without a push token.
int runNotifier(int& argc, char** argv, const Options& options) {
    const QCoreApplication application(argc, argv);
    const DataFolders folders(options.dataDir);
    const SettingValues settings = loadSettings(options, folders.root);
    folders.create();
    const FileLock lock(folders.root + "/notifier.lock");
    if (!lock.tryTake()) {
        complain("the notifications of this data folder are already being shown");
        return EXIT_SUCCESS;
    }
    QString token = pushTokenIn(folders.root);
    if (token.isEmpty()) {
        complain("this device has no push token, so there are no notifications to show");
        return EXIT_SUCCESS;
    }
    std::optional<Notifier> notifier;
    try {
        notifier.emplace(options, folders.root, std::move(token), settings.site(),
                         settings.text("notificationProgram"));
    } catch (const std::exception& error) {
        // The bus's thread, ending after a failed call, would add lines of its own on the way out.
        complain(error.what());
        std::cerr.flush();
        std::_Exit(EXIT_FAILURE);
    }
    return QCoreApplication::exec();
}

// Everything that can be wrong with the input is found before anything is written.
int launch(int& argc, char** argv) {
    const Options options = readCommandLine(argc, argv);
    if (options.reply) {
        std::cout << options.reply->toStdString() << '\n';
        return EXIT_SUCCESS;
    }
    for (const QString& warning : options.warnings) complain(warning);
    if (options.runsNotifier) return runNotifier(argc, argv, options);
    const auto application = connectToDisplay(argc, argv);
    const DataFolders folders(options.dataDir);
    SettingValues settings = loadSettings(options, folders.root);
    folders.create();

    SingleInstance instance(folders.root);
    if (!instance.isFirst()) {
        instance.handOver({.link = options.link, .notification = options.notification});
        return EXIT_SUCCESS;
    }
    std::optional<EmbeddedServer> server;
    if (settings.site().isEmpty()) settings.set("site", server.emplace(local_server::defaultDataDir()).site());

    SystemTicker ticker;
    DesktopApp app(options, folders, std::move(settings), ticker);
    const Lifetime lifetime;
    instance.onLaunch.add(lifetime, [&app](const LaunchOptions& launch) { app.relaunch(launch); });
    return QApplication::exec();
}

}  // namespace
}  // namespace tollundra

int main(int argc, char** argv) try { return tollundra::launch(argc, argv); } catch (const std::exception& error) {
    tollundra::complain(error.what());
    return EXIT_FAILURE;
}
