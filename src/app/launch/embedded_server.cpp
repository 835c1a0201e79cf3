/*
 * Finds, joins or starts the local server of a data folder, using lock files to settle who does
 * what. The start lock lets one app at a time look for a server and start one, the server's own
 * lock shows that it runs, and the address file tells where it listens. The shared apps lock is
 * held for as long as an `EmbeddedServer` lives.
 */
#include "app/launch/embedded_server.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <thread>

#include "app/launch/options.h"
#include "platform/time/millis.h"
#include "protocol/local_server.h"

namespace tollundra {
namespace {

constexpr char kStartLock[] = "/start.lock";
constexpr char kLogFile[] = "/server.log";
constexpr auto kPollInterval = 5ms;

QString contentOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, which callers treat as not written yet.
    return file.open(QIODevice::ReadOnly) ? QString(file.readAll()).trimmed() : QString();
}

// Failing to take the server's lock means that a server holds it. The lock object here is a
// temporary that ends with the expression.
bool isRunning(const QString& dataDir) { return !FileLock(dataDir + local_server::kServerLock).tryTake(); }

// In a session of its own, so that interrupting this app's terminal does not take the server from other apps.
pid_t spawnServer(const QString& dataDir) {
    const QString program = QCoreApplication::applicationDirPath() + "/tollundra-server";
    // Port 0 lets the system pick a free port, which is why the address has to be read back from a
    // file.
    std::vector<std::string> words{program.toStdString(), "--data-dir", dataDir.toStdString(), "--listen",
                                   "127.0.0.1:0",         "--sample",   "--while-used"};
    // The extra element stays null and ends the list, as `posix_spawn` requires. The others point
    // into `words`, which must stay unchanged until the spawn.
    std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, QFile::encodeName(dataDir + kLogFile).constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    // Comes after the log is opened as standard output, so that errors go to the same file.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);

    pid_t process = 0;
    // `posix_spawn` returns the error number itself and does not report through `errno`.
    const int error = posix_spawn(&process, arguments[0], &streams, &attributes, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) throw LaunchError("cannot start " + program + ": " + qt_error_string(error));
    return process;
}

// Polls until the address file has content or `isAlive` turns false. On failure the last line of
// the log is the reason: the text is trimmed first, so a log of "a\nb\n" gives "b" and not an
// empty line.
QString awaitAddress(const QString& dataDir, const std::function<bool()>& isAlive) {
    for (; isAlive(); std::this_thread::sleep_for(kPollInterval)) {
        if (QString site = contentOf(dataDir + local_server::kAddressFile); !site.isEmpty()) return site;
    }
    throw LaunchError("the local server did not start: " + contentOf(dataDir + kLogFile).section('\n', -1));
}

}  // namespace

// Whoever starts a server holds the start lock while it looks for one, so looking does not make it miss one.
QString siteOfRunningServer(const QString& dataDir) {
    if (!QFileInfo::exists(dataDir + kStartLock)) return {};
    const FileLock starting(dataDir + kStartLock);
    return starting.tryTake() && isRunning(dataDir) ? contentOf(dataDir + local_server::kAddressFile) : QString();
}

EmbeddedServer::EmbeddedServer(const QString& dataDir) {
    if (!QDir().mkpath(dataDir)) throw LaunchError("cannot write to the local server's folder " + dataDir);
    const FileLock starting(dataDir + kStartLock);
    starting.take();  // Of two apps launched together, one starts the server and the other joins it.
    // Shared before the server is looked for, so this app already counts as a user when it joins
    // or starts one.
    use_.emplace(dataDir + local_server::kAppsLock).share();

    if (isRunning(dataDir)) {
        site_ = awaitAddress(dataDir, [&] { return isRunning(dataDir); });
        return;
    }
    // An address left by an earlier server would otherwise be returned at the first poll.
    QFile::remove(dataDir + local_server::kAddressFile);
    const pid_t server = spawnServer(dataDir);
    // With `WNOHANG`, `waitpid` returns 0 while the child still runs. Another result means that it
    // has exited or cannot be waited for, and ends the waiting.
    site_ = awaitAddress(dataDir, [server] { return waitpid(server, nullptr, WNOHANG) == 0; });
}

}  // namespace tollundra
