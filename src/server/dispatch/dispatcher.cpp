#include "server/dispatch/dispatcher.h"

#include <QUrl>

#include "protocol/constants.h"
#include "protocol/escaping.h"
#include "protocol/scrambling.h"
#include "server/model/identity.h"
#include "server/storage/store.h"

namespace tollundra::server {
namespace {

constexpr qsizetype kLongestLoggedPath = 100;

QString loggedPath(const Request& request) {
    return '/' + QUrl::toPercentEncoding(request.path.left(kLongestLoggedPath), "/");
}

QString siteOf(const Request& request) {
    QUrl site;
    site.setScheme(request.header("X-Forwarded-Proto") == "https" ? "https" : "http");
    site.setAuthority(request.header("Host"), QUrl::StrictMode);
    site.setPath("/");
    if (!site.isValid() || site.host().isEmpty()) throw Refusal(Status::BadRequest, "bad Host header");
    return site.toString(QUrl::FullyEncoded | QUrl::RemoveUserInfo);
}

Params unscramble(const QByteArray& scrambled) {
    const QByteArray payload = b64unhash(scrambled);
    if (b64hash(payload) != scrambled) throw Refusal(Status::BadRequest, "the payload must be scrambled base64");
    return Params::parse(payload);
}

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

Dispatcher::Dispatcher(Store& store, const std::vector<Subject>& subjects, Log log)
    : store_(store), log_(std::move(log)) {
    for (const Subject& subject : subjects) {
        for (const Action& action : subject.actions) {
            const bool isNew = actions_.emplace(action.name, action).second;
            if (!isNew) throw std::logic_error(std::string("two actions are named ") + action.name);
        }
        routes_.insert(routes_.end(), subject.routes.begin(), subject.routes.end());
    }
    std::ranges::stable_sort(routes_, std::greater(), [](const Route& route) { return route.pattern.size(); });
}

qsizetype Dispatcher::bodyLimit(const Request& request) const {
    const Route* route = findRoute(request);
    return route ? route->bodyLimit : kFormBodyLimit;
}

Reply Dispatcher::respond(const Request& request) {
    const bool isScript = request.path + '/' == kScriptPath;
    return guarded(loggedPath(request), [&] { return isScript ? callScript(request) : visitSite(request); });
}

Reply Dispatcher::refuse(const Request& request, const Refusal& refusal) {
    return guarded(loggedPath(request), [&]() -> Reply { throw refusal; });
}

Reply Dispatcher::callScript(const Request& request) {
    if (request.method != Method::Post) throw Refusal(Status::MethodNotAllowed, "actions are posted");
    const auto form = decodeForm(request.body);
    if (!form) throw Refusal(Status::BadRequest, "the body must be a form of one field");
    const auto action = actions_.find(form->name);
    if (action == actions_.end()) throw Refusal(Status::NotFound, "no such action");
    return guarded(action->first, [&] { return call(action->second, form->value, siteOf(request)); });
}

Reply Dispatcher::call(const Action& action, const QByteArray& scrambled, const QString& site) {
    const Params params = unscramble(scrambled);
    const QString device = deviceHash(params.textOr("identifier"));
    Reply reply;
    store_.transact([&](const Context& context) {
        reply =
            action.handle({{context, site}, params, admit(context, action.access, params.player(), device), device});
    });
    return reply;
}

Reply Dispatcher::visitSite(const Request& request) {
    Reply reply;
    store_.transact([&](const Context& context) { reply = visit({context, siteOf(request)}, request); });
    return reply;
}

Reply Dispatcher::visit(const Serving& serving, const Request& request) const {
    if (request.path.split('/').contains("..")) throw Refusal(Status::BadRequest, "bad path");
    const Route* route = findRoute(request);
    if (!route) return siteFile(request);

    const QString rest = route->pattern.endsWith('*') ? request.path.mid(route->pattern.size() - 1) : QString();
    const auto get = [&](const QString& path) { return visit(serving, {.path = path}); };
    return route->handle({serving, request, rest, get});
}

Reply Dispatcher::siteFile(const Request& request) const {
    return Reply::file(found(request.method == Method::Get ? store_.readSiteFile(request.path) : std::nullopt, "file"));
}

const Route* Dispatcher::findRoute(const Request& request) const {
    const auto route = std::ranges::find_if(routes_, [&](const Route& each) { return matches(each, request); });
    return route == routes_.end() ? nullptr : &*route;
}

Reply Dispatcher::guarded(const QString& topic, const std::function<Reply()>& serve) const {
    const auto logged = [&](const Refusal& refusal, const char* cause) {
        log_(QString("%1 %2: %3").arg(QString::number(static_cast<int>(refusal.status())), topic, cause));
        return Reply(refusal);
    };
    try {
        return serve();
    } catch (const Refusal& refusal) {
        return logged(refusal, refusal.what());
    } catch (const std::exception& error) {
        return logged(Refusal(Status::InternalError, "the server failed"), error.what());
    }
}

}  // namespace tollundra::server
