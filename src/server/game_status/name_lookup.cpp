#include "server/game_status/name_lookup.h"

#include <QHostInfo>

namespace tollundra::server {

NameLookup& NameLookup::start(QObject& parent, const QString& name, std::chrono::milliseconds deadline, Done done) {
    auto* lookup = new NameLookup(parent, std::move(done));
    QMetaObject::invokeMethod(
        lookup, [lookup, name, deadline] { lookup->begin(name, deadline); }, Qt::QueuedConnection);
    return *lookup;
}

NameLookup::NameLookup(QObject& parent, Done done) : QObject(&parent), done_(std::move(done)) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { finish({}); });
}

void NameLookup::begin(const QString& name, std::chrono::milliseconds deadline) {
    deadline_.start(deadline);
    QHostInfo::lookupHost(name, this, [this](const QHostInfo& info) {
        finish(info.addresses());
        deleteLater();
    });
}

void NameLookup::finish(const QList<QHostAddress>& addresses) {
    deadline_.stop();
    if (done_) std::exchange(done_, nullptr)(addresses);
}

}  // namespace tollundra::server
