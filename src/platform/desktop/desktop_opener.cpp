#include "platform/desktop/desktop_opener.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

#include "platform/device/system_events.h"
#include "platform/net/address.h"
#include "platform/time/timers.h"

namespace tollundra {
namespace {

constexpr int kQueryTimeoutMs = 2000;

// The opener runs detached and so never reports that it found no program. The desktop is asked beforehand.
bool hasHandler(const QUrl& url) {
    const QString type =
        url.isLocalFile() ? QMimeDatabase().mimeTypeForUrl(url).name() : "x-scheme-handler/" + url.scheme();
    QProcess query;
    query.start("xdg-mime", {"query", "default", type});
    return query.waitForFinished(kQueryTimeoutMs) && !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool DesktopOpener::open(const QString& address) {
    if (isAppLink(address)) {
        after(*this, 0ms, [address] { systemEvents().onOpenLink.notify(address); });
        return true;
    }
    const QUrl url(address);
    return (isWebAddress(address) || hasHandler(url)) && QDesktopServices::openUrl(url);
}

}  // namespace tollundra
