// Takes each request to its handler. Decoding, rights, the transaction and error replies happen here, once.
#pragma once

#include <map>

#include "server/dispatch/subject.h"
#include "server/http/listener.h"

namespace tollundra::server {

class Store;

class Dispatcher : public Responder {
public:
    using Log = std::function<void(const QString& line)>;

    // `log` gets one line for each request that is refused or fails.
    Dispatcher(Store& store, const std::vector<Subject>& subjects, Log log);

    qsizetype bodyLimit(const Request& request) const override;
    Reply respond(const Request& request) override;
    Reply refuse(const Request& request, const Refusal& refusal) override;

private:
    Reply callScript(const Request& request);
    Reply call(const Action& action, const QByteArray& scrambled, const QString& site);
    Reply visitSite(const Request& request);
    Reply visit(const Serving& serving, const Request& request) const;
    Reply siteFile(const Request& request) const;
    const Route* findRoute(const Request& request) const;

    // Turns what `serve` throws into a reply and a log line about `topic`.
    Reply guarded(const QString& topic, const std::function<Reply()>& serve) const;

    Store& store_;
    Log log_;
    std::map<QString, Action> actions_;
    std::vector<Route> routes_;
};

}  // namespace tollundra::server
