// tollundra: the app in a window on the desktop.
#include <QApplication>
#include <QDateTime>
#include <iostream>

#include "app/app.h"
#include "app/launch/data_folders.h"
#include "app/launch/embedded_server.h"
#include "app/launch/options.h"
#include "app/launch/single_instance.h"
#include "core/edition.h"
#include "platform/desktop/desktop_services.h"
#include "platform/platform.h"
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

// The window stands for the app's icon too: its title carries the badge.
void connectWindow(Window& window, DesktopServices& desktop, const Lifetime& lifetime) {
    window.onMinimized.add(lifetime, [&] { desktop.push().setAway(true); });
    window.onRestored.add(lifetime, [&] {
        desktop.push().setAway(false);
        desktop.events().onResume.notify();
    });
    desktop.push().onBadgeChanged.add(lifetime, [&window, title = window.windowTitle()](int count) {
        window.setWindowTitle(count > 0 ? QString("(%1) %2").arg(count).arg(title) : title);
    });
}

int runApp(const Options& options, const DataFolders& folders, BuildSettings settings, SingleInstance& instance) {
    auto services =
        std::make_unique<DesktopServices>(folders.root, options.device, std::move(settings), options.player);
    DesktopServices& desktop = *services;
    if (options.signedOut) desktop.gameNetwork().players().signOut();

    SystemTicker ticker;
    Platform platform({.screenSize = options.device.screenSize,
                       .folders = folders.paths,
                       .randomSeed = static_cast<quint32>(QDateTime::currentSecsSinceEpoch())},
                      ticker, std::move(services));
    Window window(editionName());

    const Lifetime lifetime;
    connectWindow(window, desktop, lifetime);
    instance.onLaunch.add(lifetime, [&window](const QString& link) {
        window.bringToFront();
        if (!link.isEmpty()) systemEvents().onOpenLink.notify(link);
    });

    App app({.link = options.link});
    systemEvents().onStart.notify();
    window.show();
    return QApplication::exec();
}

// Everything that can be wrong with the input is found before anything is written.
int launch(int& argc, char** argv) {
    const Options options = readCommandLine(argc, argv);
    if (options.reply) {
        std::cout << options.reply->toStdString() << '\n';
        return EXIT_SUCCESS;
    }
    const auto application = connectToDisplay(argc, argv);
    const DataFolders folders(options.dataDir);
    SettingValues settings = loadSettings(options, folders.root);
    folders.create();

    SingleInstance instance(folders.root);
    if (!instance.isFirst()) {
        instance.handOver(options.link);
        return EXIT_SUCCESS;
    }
    std::optional<EmbeddedServer> server;
    if (settings.site().isEmpty()) settings.set("site", server.emplace(local_server::defaultDataDir()).site());
    return runApp(options, folders, BuildSettings(std::move(settings)), instance);
}

}  // namespace
}  // namespace tollundra

int main(int argc, char** argv) try { return tollundra::launch(argc, argv); } catch (const std::exception& error) {
    tollundra::complain(error.what());
    return EXIT_FAILURE;
}
