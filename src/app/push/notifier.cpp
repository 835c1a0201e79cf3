#include "app/push/notifier.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <iostream>

#include "app/launch/embedded_server.h"
#include "platform/desktop/launcher_count.h"
#include "platform/desktop/secrets.h"
#include "protocol/json.h"
#include "protocol/local_server.h"

namespace tollundra {
namespace {

constexpr Millis kPollInterval = 2s;
constexpr Millis kLongestPause = 60s;
constexpr char kAppName[] = "Tollundra";
constexpr qsizetype kLongestReasonShown = 200;

}  // namespace

QStringList launchArguments(const Options& notifier, const PushNotification& notification) {
    QStringList arguments;
    if (notifier.dataDir) arguments << "--data-dir" << *notifier.dataDir;
    if (notifier.site) arguments << "--site" << *notifier.site;
    return arguments << "--notification" << QString::fromUtf8(json::serialize(pushNotificationObject(notification)));
}

Notifier::Notifier(Options options, const QString& dataDir, QString token, QString site, const QString& program)
    : options_(std::move(options)),
      site_(std::move(site)),
      program_(program.isEmpty() ? QCoreApplication::applicationFilePath() : program),
      queue_(dataDir, std::move(token), secretAt(dataDir + "/identifier")),
      pause_(kPollInterval) {
    notifications_.onClicked.add(lifetime_, [this](uint id, const QString& token) { launch(id, token); });
    notifications_.onServiceChanged.add(lifetime_, [this] { shown_.clear(); });
    notifications_.onClosed.add(lifetime_, [this](uint id) { shown_.erase(id); });
    showLauncherCount(0);  // Whatever an earlier run left there.
    poll();
}

// While a window is open on the folder, its app takes the pushes.
void Notifier::poll() {
    const QString site = currentSite();
    if (site.isEmpty() || !queue_.takeTurn()) {
        if (!site.isEmpty()) count_ = 0;  // The app clears the count when it starts.
        waitFor(kPollInterval);
        return;
    }
    http_.send(lifetime_, queue_.fetchRequest(site), [this](const HttpReply& reply) { receive(reply); }, {});
}

void Notifier::waitFor(Millis pause) {
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(pause), &timers_, [this] { poll(); });
}

// Without a site of its own, the sample community's server while it runs; the notifier starts none.
QString Notifier::currentSite() const {
    return site_.isEmpty() ? siteOfRunningServer(local_server::defaultDataDir()) : site_;
}

// A refusal is tried again as well, but said once, since the server will not change its mind by itself.
void Notifier::receive(const HttpReply& reply) {
    auto fetched = queue_.receive(reply);
    if (!fetched) {
        const bool isRefusal = reply.status >= 400 && reply.status < 500;
        if (isRefusal && refusalsSaid_.emplace(reply.status, reply.body).second) {
            std::cerr << "tollundra: the server refuses this device's notifications (" << reply.status
                      << "): " << QString::fromUtf8(reply.body.left(kLongestReasonShown)).simplified().toStdString()
                      << '\n';
        }
        backOff();
        return;
    }
    unshown_.assign(fetched->begin(), fetched->end());
    showNext();
}

// One at a time, each off the queue only once it shows.
void Notifier::showNext() {
    if (unshown_.empty()) {
        pause_ = kPollInterval;
        queue_.letGo();
        waitFor(kPollInterval);
        return;
    }
    const FetchedPush push = unshown_.front();
    unshown_.pop_front();
    notifications_.show(lifetime_, {.appName = kAppName, .summary = kAppName, .body = push.notification.alert},
                        [this, push](std::optional<uint> id) {
                            if (!id) {
                                shown_.clear();  // A new service may give their ids to other notices.
                                backOff();
                                return;
                            }
                            shown_[*id] = push.notification;
                            queue_.handled(push.id);
                            showLauncherCount(++count_);
                            showNext();
                        });
}

// An unreachable server, or a notification service that has failed since the start, is tried again after ever longer
// pauses, silently. What was not shown stays on the server's queue, to come with the next fetch.
void Notifier::backOff() {
    unshown_.clear();
    queue_.letGo();
    pause_ = std::min(pause_ * 2, kLongestPause);
    waitFor(pause_);
}

void Notifier::launch(uint id, const QString& activationToken) {
    const auto shown = shown_.find(id);
    if (shown == shown_.end()) return;
    QProcess app;
    app.setProgram(program_);
    app.setArguments(launchArguments(options_, shown->second));
    if (!activationToken.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_ACTIVATION_TOKEN", activationToken);
        app.setProcessEnvironment(environment);
    }
    // The count stays while nothing has opened.
    if (!app.startDetached()) {
        std::cerr << "tollundra: cannot start " << program_.toStdString() << '\n';
        return;
    }
    count_ = 0;
}

}  // namespace tollundra
