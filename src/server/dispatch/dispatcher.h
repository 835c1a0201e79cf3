// Takes each request to its handler. Decoding, rights, the transaction and error replies happen here, once.
//
// Handlers of reads run on a pool of readers, each in a transaction of its own beside the others; those of writes run
// one after another on the writer, in parts of transactions that it commits together. The work of replies that come
// later (dispatch/later.h) runs on a pool of workers.
#pragma once

#include <map>

#include "server/dispatch/pool.h"
#include "server/dispatch/subject.h"
#include "server/dispatch/work_shares.h"
#include "server/dispatch/writer.h"
#include "server/http/listener.h"

namespace tollundra::server {

class Store;

class Dispatcher : public Responder {
public:
    using Log = std::function<void(const QString& line)>;

    // `log` gets one line for each request that is refused or fails, from any thread. It must be destroyed only once
    // every request it was given has been answered, as the listener's destructor ensures; so must `gameStatus`.
    Dispatcher(Store& store, GameStatusProber& gameStatus, const std::vector<Subject>& subjects, Log log);

    qsizetype bodyLimit(const Request& request) const override;
    void respond(Request request, Answer answer) override;
    Reply refuse(const Request& request, const Refusal& refusal) override;

    // Serves on the calling thread, for measuring a handler. It does not wait for a reply that comes later.
    Reply respondHere(const Request& request);

private:
    // A request that has been taken apart, and is now a transaction to run.
    struct Job {
        Kind kind;
        // What its log lines are about.
        QString topic;
        QString site;
        // As Request::client names it.
        QByteArray client;
        std::function<Reply(const Serving&)> serve;
    };

    Job jobFor(const Request& request) const;
    Job scriptJob(const Request& request) const;
    Job siteJob(const Request& request) const;
    Reply visit(const Serving& serving, const Request& request) const;
    Visit visitOf(const Serving& serving, const Request& request, const Route& route) const;
    PictureSource findPicture(const Serving& serving, const QString& path) const;
    PictureFile siteFile(const QString& path) const;
    // A file as it stands, read here; a picture that is painted as a JPEG, painted and encoded on the workers.
    static Reply served(const PictureSource& source);
    const Route* findRoute(const Request& request) const;

    void post(Job job, const Answer& answer);
    Reply run(const Job& job);
    // Answers with `reply`, or goes on with the work that it still waits for.
    void settle(const Job& job, Reply reply, const Answer& answer);
    void startLater(const Job& job, const std::function<void(Answer)>& start, const Answer& answer);
    void compute(const Job& job, const std::function<Reply()>& work, const Answer& answer);

    // Turns what `serve` throws into a reply and a log line about `topic`.
    Reply guarded(const QString& topic, const std::function<Reply()>& serve) const;

    Store& store_;
    GameStatusProber& gameStatus_;
    Log log_;
    std::map<QString, Action> actions_;
    std::vector<Route> routes_;
    Pool readers_;
    Writer writer_;
    Pool workers_;
    WorkShares workShares_;
};

}  // namespace tollundra::server
