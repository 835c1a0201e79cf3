// The addresses of a game server's name, looked up on the prober's thread within a deadline.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace tollundra::server {

using FoundAddresses = std::function<void(const QList<QHostAddress>&)>;
// Looks `name` up and calls `found` once with its addresses, on `receiver`'s thread, unless `receiver` is gone first.
using Resolver = std::function<void(const QString& name, QObject& receiver, FoundAddresses found)>;

// The system's resolver.
void lookUpHost(const QString& name, QObject& receiver, FoundAddresses found);

class NameLookup : public QObject {
public:
    // Empty when the name has none, or they did not come in time.
    using Done = FoundAddresses;

    // `name` as lookableName() gives it. `done` is called once, from the event loop and never inside `start`. The
    // lookup deletes itself once the resolver has returned, which may be after its deadline: nothing can stop a lookup
    // once it runs, so counting those alive bounds the lookups that a slow resolver piles up.
    static NameLookup& start(QObject& parent, const QString& name, std::chrono::milliseconds deadline,
                             const Resolver& resolve, Done done);

private:
    NameLookup(QObject& parent, Done done);

    void begin(const QString& name, std::chrono::milliseconds deadline, const Resolver& resolve);
    void finish(const QList<QHostAddress>& addresses);

    Done done_;
    QTimer deadline_;
};

}  // namespace tollundra::server
