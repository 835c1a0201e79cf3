// The tests' transport: it sees every request, and can hold, fail or answer any of them. What no rule answers goes to
// the real network when it is for this machine, and fails otherwise.
#pragma once

#include <QJsonObject>
#include <QObject>

#include "platform/net/network_transport.h"
#include "platform/time/millis.h"

namespace tollundra {

struct SeenRequest : HttpRequest {
    QString action;      // The name of the form field; empty for other requests.
    QJsonObject params;  // The field's JSON, unscrambled.

    // A pattern is an action's name, or any part of the address of a request that is no action. "" matches all.
    bool matches(const QString& pattern) const;
};

class Wire final : public Transport {
public:
    using Responder = std::function<HttpReply(const SeenRequest&)>;

    // Rules stand until they are restored, and the newest that matches wins.
    void answer(const QString& pattern, Responder responder);
    void answer(const QString& pattern, const QByteArray& body, int status = 200);
    void fail(const QString& pattern, int status = 500) { answer(pattern, QByteArray(), status); }
    void restore(const QString& pattern);

    // Held requests are carried out, but their replies wait until they are released.
    void hold(const QString& pattern) { holds_ << pattern; }
    void release(const QString& pattern);

    // From now on each reply takes as much of the app's time as `lag` says, so replies may overtake one another.
    void delay(std::function<Millis()> lag) { lag_ = std::move(lag); }

    // Runs Qt's event loop until every reply that is not held has been delivered, and those they give rise to.
    void settle();

    const std::vector<SeenRequest>& requests() const { return requests_; }
    std::vector<SeenRequest> requests(const QString& pattern) const;
    // The newest request that matches. The test fails when there is none.
    SeenRequest last(const QString& pattern) const;
    QStringList actions() const;
    void clear() { requests_.clear(); }

    void send(const HttpRequest& request, ReplyHandler onReply, UploadProgressHandler onProgress) override;

private:
    struct Rule {
        QString pattern;
        Responder responder;
    };
    struct Arrival {
        SeenRequest request;
        std::function<void()> deliver;
    };

    void travel(Arrival arrival);
    void arrive(Arrival arrival);

    std::vector<SeenRequest> requests_;
    std::vector<Rule> rules_;
    QStringList holds_;
    std::vector<Arrival> held_;
    std::function<Millis()> lag_;
    Lifetime lifetime_;
    int inFlight_ = 0;
    QObject queue_;
    NetworkTransport network_;
};

}  // namespace tollundra
