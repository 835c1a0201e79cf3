// tollundra-server: serves a community until it is interrupted, or runs one host command.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QUrl>
#include <csignal>
#include <iostream>

#include "protocol/local_server.h"
#include "server/host_commands.h"
#include "server/presence.h"
#include "server/server.h"

namespace tollundra::server {
namespace {

void logLine(const QString& line) {
    std::cerr << (QDateTime::currentDateTime().toString(Qt::ISODate) + ' ' + line + '\n').toStdString();
}

void serve(const StoreOptions& store, const QString& address, bool sample, bool whileUsed) {
    const QUrl url("//" + address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.port() < 0) throw Fault("--listen takes HOST:PORT");

    // Blocked before the server's threads exist, so that they inherit the mask and the signals arrive here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Presence presence(store.dataDir);
    if (whileUsed) presence.stopWhenUnused();
    // Announced early, so that an app shows its splash screen while the sample is being made.
    const auto announce = [&presence](const QString& site) { presence.announce(site); };
    const Server server({store, url.host(), static_cast<quint16>(url.port()), sample, announce, logLine});
    std::cout << "listening on " << server.site().toStdString() << '\n' << std::flush;
    int signal = 0;
    sigwait(&stopSignals, &signal);
}

void runCommand(const StoreOptions& store, const QStringList& words) {
    QString outcome;
    Store(store).transact([&](const Context& context) { outcome = runHostCommand(context, words); });
    std::cout << outcome.toStdString() << '\n';
}

void run(const QCoreApplication& application) {
    const QCommandLineOption dataDir("data-dir", "Keep the community in <DIR>.", "DIR", local_server::defaultDataDir());
    const QCommandLineOption listen("listen", "Listen on <HOST:PORT>; port 0 picks a free one.", "HOST:PORT",
                                    "127.0.0.1:8020");
    const QCommandLineOption sample("sample", "Fill a new community with sample players and uploads.");
    const QCommandLineOption whileUsed("while-used", "Stop when the last app that joined on this machine has ended.");

    QCommandLineParser parser;
    parser.setApplicationDescription("The companion server of the Tollundra app.");
    parser.addHelpOption();
    parser.addOptions({dataDir, listen, sample, whileUsed});
    parser.addPositionalArgument(
        "command",
        "moderator USERTAG, approve ID, feature ID [VIDEO-ADDRESS...], sticky ID, sponsor ID, announce TEXT, pictures "
        "or approve-picture PICTURE.",
        "[command]");
    parser.process(application);

    const StoreOptions store{.dataDir = parser.value(dataDir)};
    if (store.dataDir.isEmpty()) throw Fault("--data-dir takes a folder");
    if (parser.positionalArguments().isEmpty()) {
        serve(store, parser.value(listen), parser.isSet(sample), parser.isSet(whileUsed));
    } else {
        runCommand(store, parser.positionalArguments());
    }
}

}  // namespace
}  // namespace tollundra::server

int main(int argc, char** argv) try {
    // A write past the size of file that the host allows then fails, as on a full disk, instead of ending the server.
    std::signal(SIGXFSZ, SIG_IGN);
    const QCoreApplication application(argc, argv);
    tollundra::server::run(application);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "tollundra-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
