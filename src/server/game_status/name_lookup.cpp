/*
 * Races one host lookup against a timer and passes on the addresses, or an empty list when the
 * timer wins. Whichever comes second finds done_ empty and calls nothing.
 */
#include "server/game_status/name_lookup.h"

#include <QHostInfo>

namespace tollundra::server {

void lookUpHost(const QString& name, QObject& receiver, FoundAddresses found) {
    // With `receiver` as its context, Qt drops the result once that object is gone, so begin()'s
    // captured `this` is never used after deletion.
    QHostInfo::lookupHost(name, &receiver,
                          [found = std::move(found)](const QHostInfo& info) { found(info.addresses()); });
}

NameLookup& NameLookup::start(QObject& parent, const QString& name, std::chrono::milliseconds deadline,
                              const Resolver& resolve, Done done) {
    auto* lookup = new NameLookup(parent, std::move(done));
    QMetaObject::invokeMethod(
        lookup, [lookup, name, deadline, resolve] { lookup->begin(name, deadline, resolve); }, Qt::QueuedConnection);
    return *lookup;
}

NameLookup::NameLookup(QObject& parent, Done done) : QObject(&parent), done_(std::move(done)) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { finish({}); });
}

void NameLookup::begin(const QString& name, std::chrono::milliseconds deadline, const Resolver& resolve) {
    deadline_.start(deadline);
    resolve(name, *this, [this](const QList<QHostAddress>& addresses) {
        finish(addresses);
        deleteLater();
    });
}

void NameLookup::finish(const QList<QHostAddress>& addresses) {
    deadline_.stop();
    // Emptied before the call, so that done_ is already null should the callback lead back here.
    if (done_) std::exchange(done_, nullptr)(addresses);
}

}  // namespace tollundra::server
