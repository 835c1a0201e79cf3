/*
 * Takes a request apart into a Job, runs the job in a transaction and carries its reply to the
 * answer. respond builds the job, post hands reads to the reader pool and other kinds to the
 * writer, and settle either answers or goes on with a reply that still waits, through startLater,
 * compute or another transaction, whose results come back to settle. Failures pass through
 * guarded, which makes them replies. The routes and actions are filled in the constructor alone,
 * so the threads share them without a lock.
 */
#include "server/dispatch/dispatcher.h"

#include <QUrl>
#include <thread>

#include "protocol/constants.h"
#include "protocol/escaping.h"
#include "protocol/scrambling.h"
#include "server/dispatch/later.h"
#include "server/model/identity.h"
#include "server/storage/images.h"
#include "server/storage/store.h"

namespace tollundra::server {
namespace {

constexpr qsizetype kLongestLoggedPath = 100;

// Enough to keep the cores busy while the writer waits for the disk, and few enough that each keeps its statements.
int readerCount() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 2, 8); }

// Pictures are decoded here. Two of them at once leave the other cores to the readers.
constexpr int kWorkerCount = 2;

template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

// The path is cut before it is encoded, so the result can be longer than kLongestLoggedPath.
// Encoding also turns line breaks into text, which keeps the path on one line of the log.
QString loggedPath(const Request& request) {
    return '/' + QUrl::toPercentEncoding(request.path.left(kLongestLoggedPath), "/");
}

QString siteOf(const Request& request) {
    QUrl site;
    site.setScheme(request.header("X-Forwarded-Proto") == "https" ? "https" : "http");
    // StrictMode makes a malformed Host an invalid URL instead of a repaired one, which the check
    // below then refuses.
    site.setAuthority(request.header("Host"), QUrl::StrictMode);
    site.setPath("/");
    if (!site.isValid() || site.host().isEmpty()) throw Refusal(Status::BadRequest, "bad Host header");
    return site.toString(QUrl::FullyEncoded | QUrl::RemoveUserInfo);
}

// Decoding never fails but skips what it does not know, so scrambling the payload again and
// comparing is what finds a malformed one.
Params unscramble(const QByteArray& scrambled) {
    const QByteArray payload = b64unhash(scrambled);
    if (b64hash(payload) != scrambled) throw Refusal(Status::BadRequest, "the payload must be scrambled base64");
    return Params::parse(payload);
}

// Only PlayerByDevice falls back to the last player on the device. With Access::Anyone the result
// may be empty; with any other access it holds a caller, and requireModerator runs after that is
// settled.
std::optional<User> admit(const Context& context, Access access, const QString& player, const QString& device) {
    auto caller = identify(context, player, device);
    if (!caller && access == Access::PlayerByDevice) caller = lastPlayerOn(context, device);
    if (access != Access::Anyone && !caller) throw Refusal(Status::Forbidden, "not logged in");
    if (access == Access::Moderator) requireModerator(caller);
    return caller;
}

bool matches(const Route& route, const Request& request) {
    if (route.method != request.method) return false;
    return route.pattern.endsWith('*') ? request.path.startsWith(route.pattern.chopped(1))
                                       : request.path == route.pattern;
}

}  // namespace

Dispatcher::Dispatcher(Store& store, GameStatusProber& gameStatus, const std::vector<Subject>& subjects, Log log)
    : store_(store),
      gameStatus_(gameStatus),
      log_(std::move(log)),
      readers_(readerCount()),
      writer_(store),
      workers_(kWorkerCount),
      workShares_(kMostWorkPerClient, kMostWork) {
    for (const Subject& subject : subjects) {
        for (const Action& action : subject.actions) {
            const bool isNew = actions_.emplace(action.name, action).second;
            if (!isNew) throw std::logic_error(std::string("two actions are named ") + action.name);
        }
        for (const Route& route : subject.routes) {
            // True when both are set as well as when neither is: visit relies on finding exactly
            // one.
            if ((route.handle == nullptr) == (route.picture == nullptr)) {
                throw std::logic_error("the route " + route.pattern.toStdString() + " needs a handler or a picture");
            }
        }
        routes_.insert(routes_.end(), subject.routes.begin(), subject.routes.end());
    }
    std::ranges::stable_sort(routes_, std::greater(), [](const Route& route) { return route.pattern.size(); });
}

qsizetype Dispatcher::bodyLimit(const Request& request) const {
    const Route* route = findRoute(request);
    return route && route->bodyLimit ? route->bodyLimit(store_.replaceableContent()) : kFormBodyLimit;
}

void Dispatcher::respond(Request request, Answer answer) {
    std::optional<Job> job;
    // The empty Reply only satisfies guarded. When jobFor throws, `job` stays empty and `refused`
    // holds the error reply to send.
    Reply refused = guarded(loggedPath(request), [&] {
        job = jobFor(request);
        return Reply();
    });
    if (job) {
        post(std::move(*job), answer);
    } else {
        answer(std::move(refused));
    }
}

Reply Dispatcher::refuse(const Request& request, const Refusal& refusal) {
    return guarded(loggedPath(request), [&]() -> Reply { throw refusal; });
}

Reply Dispatcher::respondHere(const Request& request) {
    std::optional<Job> job;
    Reply refused = guarded(loggedPath(request), [&] {
        job = jobFor(request);
        return Reply();
    });
    return job ? run(*job) : refused;
}

Dispatcher::Job Dispatcher::jobFor(const Request& request) const {
    return request.path + '/' == kScriptPath ? scriptJob(request) : siteJob(request);
}

Dispatcher::Job Dispatcher::scriptJob(const Request& request) const {
    if (request.method != Method::Post) throw Refusal(Status::MethodNotAllowed, "actions are posted");
    const auto form = decodeForm(request.body);
    if (!form) throw Refusal(Status::BadRequest, "the body must be a form of one field");
    const auto found = actions_.find(form->name);
    if (found == actions_.end()) throw Refusal(Status::NotFound, "no such action");

    const Action& action = found->second;
    // The kind has to be known here, since it decides between readers and writer, but the payload
    // is unscrambled only inside the transaction. `action` may be held by reference because
    // actions_ does not change after construction.
    return {action.kind, found->first, siteOf(request), request.client,
            [&action, scrambled = form->value](const Serving& serving) {
                const Params params = unscramble(scrambled);
                const QString device = deviceHash(params.textOr("identifier"));
                return action.handle({serving, params, admit(serving, action.access, params.player(), device), device});
            }};
}

Dispatcher::Job Dispatcher::siteJob(const Request& request) const {
    const Route* route = findRoute(request);
    const Kind kind = route ? route->kind : Kind::Read;
    return {kind, loggedPath(request), siteOf(request), request.client,
            [this, request](const Serving& serving) { return visit(serving, request); }};
}

Reply Dispatcher::visit(const Serving& serving, const Request& request) const {
    // Compares whole segments: a/../b is refused, while a..b passes.
    if (request.path.split('/').contains("..")) throw Refusal(Status::BadRequest, "bad path");
    const Route* route = findRoute(request);
    if (!route) {
        if (request.method != Method::Get) throw Refusal(Status::NotFound, "no such file");
        return served(siteFile(request.path));
    }
    const Visit visit = visitOf(serving, request, *route);
    return route->picture ? served(route->picture(visit)) : route->handle(visit);
}

Visit Dispatcher::visitOf(const Serving& serving, const Request& request, const Route& route) const {
    const QString rest = route.pattern.endsWith('*') ? request.path.mid(route.pattern.size() - 1) : QString();
    // The lambda holds `serving` by reference, so it may be called only while the handler runs.
    return {serving, request, rest, [this, &serving](const QString& path) { return findPicture(serving, path); }};
}

PictureSource Dispatcher::findPicture(const Serving& serving, const QString& path) const {
    // This path comes from a handler and not from the request, so the check in visit has not
    // covered it.
    if (path.split('/').contains("..")) throw Refusal(Status::BadRequest, "bad path");
    const Request request{.path = path};
    const Route* route = findRoute(request);
    if (!route) return siteFile(path);
    if (!route->picture) throw Refusal(Status::BadRequest, "no picture lies there");
    return route->picture(visitOf(serving, request, *route));
}

PictureFile Dispatcher::siteFile(const QString& path) const { return {found(store_.siteFolderOf(path), "file"), path}; }

Reply Dispatcher::served(const PictureSource& source) {
    if (const auto* file = std::get_if<PictureFile>(&source)) {
        return Reply::file(found(file->folder.read(file->name), "file"));
    }
    // The painter is copied because it runs on a worker, after the transaction and `source` are
    // gone. RGB32 drops the alpha channel, which JPEG cannot store.
    return computeLater([paint = std::get<PicturePainter>(source)] {
        return Reply::file(encodeImage(paint().convertToFormat(QImage::Format_RGB32)));
    });
}

const Route* Dispatcher::findRoute(const Request& request) const {
    const auto route = std::ranges::find_if(routes_, [&](const Route& each) { return matches(each, request); });
    return route == routes_.end() ? nullptr : &*route;
}

void Dispatcher::post(Job job, const Answer& answer) {
    if (job.kind == Kind::Read) {
        readers_.post([this, job = std::move(job), answer] { settle(job, run(job), answer); });
        return;
    }
    // Shared by both callbacks: the first fills it inside the transaction, the second sends it
    // once the writer reports the outcome, so no success is answered before then.
    auto reply = std::make_shared<Reply>();
    writer_.post(
        [this, job, reply](const Context& context) {
            *reply = job.serve({context, job.site, gameStatus_, job.client});
        },
        [this, job, reply, answer](const std::exception_ptr& failure) {
            // Throws the writer's failure again inside guarded, so that its catch clauses sort it
            // like the failure of a read.
            const auto rethrow = [&]() -> Reply { std::rethrow_exception(failure); };
            settle(job, failure ? guarded(job.topic, rethrow) : *reply, answer);
        });
}

Reply Dispatcher::run(const Job& job) {
    return guarded(job.topic, [&] {
        Reply reply;
        const auto work = [&](const Context& context) {
            reply = job.serve({context, job.site, gameStatus_, job.client});
        };
        job.kind == Kind::Read ? store_.read(work) : store_.transact(work);
        return reply;
    });
}

// Here `job` lends its topic, site and client to whatever comes next; its own serve has already
// run.
void Dispatcher::settle(const Job& job, Reply reply, const Answer& answer) {
    if (!reply.later) return answer(std::move(reply));
    std::visit(Overloaded{
                   [&](const std::function<void(Answer)>& start) { startLater(job, start, answer); },
                   [&](const std::function<Reply()>& work) { compute(job, work, answer); },
                   [&](const Later::Transaction& transaction) {
                       post({transaction.kind, job.topic, job.site, job.client, transaction.step}, answer);
                   },
               },
               reply.later->next);
}

void Dispatcher::startLater(const Job& job, const std::function<void(Answer)>& start, const Answer& answer) {
    const Answer next([this, job, answer](std::optional<Reply> given) {
        // An empty `given` stands for an Answer that was never called; it becomes an error reply,
        // so that the client still gets one.
        if (!given) given = guarded(job.topic, []() -> Reply { throw std::runtime_error("it was never answered"); });
        settle(job, *std::move(given), answer);
    });
    bool started = false;
    Reply failed = guarded(job.topic, [&] {
        start(next);
        started = true;
        return Reply();
    });
    if (!started) next(std::move(failed));
}

void Dispatcher::compute(const Job& job, const std::function<Reply()>& work, const Answer& answer) {
    bool isCounted = false;
    Reply refused = guarded(job.topic, [&] {
        // Counted before it is queued, so that waiting work takes up the client's share too. When
        // add throws, the function answers and returns, and the remove below is not reached.
        workShares_.add(job.client);
        isCounted = true;
        return Reply();
    });
    if (!isCounted) return answer(std::move(refused));
    workers_.post([this, job, work, answer] {
        Reply reply = guarded(job.topic, work);
        // Before what follows, which may be work of its own.
        workShares_.remove(job.client);
        settle(job, std::move(reply), answer);
    });
}

Reply Dispatcher::guarded(const QString& topic, const std::function<Reply()>& serve) const {
    const auto logged = [&](const Refusal& refusal, const char* cause) {
        // A single arg call fills all three places at once. Chained calls would take a percent
        // sign in the encoded path, as in %20, for another place.
        log_(QString("%1 %2: %3").arg(QString::number(static_cast<int>(refusal.status())), topic, cause));
        return Reply(refusal);
    };
    // The first clause that fits wins, so std::exception has to come after the more special ones.
    // For failures other than refusals the client gets a general text, and the cause goes to the
    // log alone.
    try {
        return serve();
    } catch (const Refusal& refusal) {
        return logged(refusal, refusal.what());
    } catch (const DiskFull& full) {
        return logged(Refusal(Status::InsufficientStorage, "the server's disk is full"), full.what());
    } catch (const std::exception& error) {
        return logged(Refusal(Status::InternalError, "the server failed"), error.what());
    } catch (...) {
        return logged(Refusal(Status::InternalError, "the server failed"), "a failure of no known kind");
    }
}

}  // namespace tollundra::server
