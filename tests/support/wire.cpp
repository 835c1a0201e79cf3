/*
 * Carries requests from the app to a rule, to the real network or to a failure, and brings the
 * replies back by one path. send() notes the request and finds its reply, travel() adds the lag if
 * there is one, and arrive() queues the delivery, which either runs or joins the held ones.
 * inFlight_ counts the replies settle() has to wait for, so each step that parks a reply takes it
 * off the count and each that resumes one puts it back.
 */
#include "support/wire.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QTimer>

#include "platform/time/timers.h"
#include "protocol/escaping.h"
#include "protocol/json.h"
#include "protocol/scrambling.h"

namespace tollundra {
namespace {

constexpr std::chrono::seconds kPatience(60);

// The field is tried as plain JSON first, then unscrambled. If neither gives an object, action
// stays empty and the request is matched by its address.
SeenRequest inspect(const HttpRequest& request) {
    SeenRequest seen{request};
    if (const auto field = decodeForm(request.body)) {
        auto params = json::parseObject(field->value);
        if (!params) params = json::parseObject(b64unhash(field->value));
        if (params) seen = {request, field->name, *params};
    }
    return seen;
}

}  // namespace

// An action must match as a whole, so "get" does not match "getUser"; an address needs only to
// contain the pattern.
bool SeenRequest::matches(const QString& pattern) const {
    return pattern.isEmpty() || (action.isEmpty() ? url.contains(pattern) : action == pattern);
}

void Wire::answer(const QString& pattern, Responder responder) { rules_.push_back({pattern, std::move(responder)}); }

void Wire::answer(const QString& pattern, const QByteArray& body, int status) {
    answer(pattern, [=](const SeenRequest&) { return HttpReply{status, body}; });
}

// Compares the pattern's text, so restoring "" drops only rules made with "", not all rules.
void Wire::restore(const QString& pattern) {
    std::erase_if(rules_, [&](const Rule& rule) { return rule.pattern == pattern; });
}

void Wire::release(const QString& pattern) {
    holds_.removeAll(pattern);
    // Everything held goes round again, and what another hold still matches is held anew. The list
    // is emptied first so that those start a fresh one.
    for (Arrival& arrival : std::exchange(held_, {})) {
        ++inFlight_;
        arrive(std::move(arrival));
    }
}

void Wire::settle() {
    QTimer deadline;
    deadline.setSingleShot(true);
    // The timer also wakes the waiting event loop, which could otherwise block for good when no
    // reply comes.
    deadline.start(kPatience);
    QCoreApplication::sendPostedEvents();
    while (inFlight_ > 0 && deadline.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(inFlight_, 0) << "Requests were never answered";
}

std::vector<SeenRequest> Wire::requests(const QString& pattern) const {
    std::vector<SeenRequest> matching = requests_;
    std::erase_if(matching, [&](const SeenRequest& request) { return !request.matches(pattern); });
    return matching;
}

SeenRequest Wire::last(const QString& pattern) const {
    const auto matching = requests(pattern);
    if (!matching.empty()) return matching.back();
    // Fails the test but lets it run on with an empty request.
    ADD_FAILURE() << "No request matches " << pattern.toStdString();
    return {};
}

QStringList Wire::actions() const {
    QStringList names;
    for (const SeenRequest& request : requests_) {
        if (!request.action.isEmpty()) names << request.action;
    }
    return names;
}

void Wire::send(const HttpRequest& request, ReplyHandler onReply, UploadProgressHandler onProgress) {
    // A copy, because requests_ may grow or be cleared before the reply is delivered.
    const SeenRequest seen = requests_.emplace_back(inspect(request));
    ++inFlight_;
    const auto finish = [this, seen, onReply = std::move(onReply)](const HttpReply& reply) {
        travel({seen, std::bind_front(onReply, reply)});
    };

    // Searched from the back, so the newest matching rule wins.
    const auto rule = std::find_if(rules_.rbegin(), rules_.rend(), [&](auto& r) { return seen.matches(r.pattern); });
    if (rule != rules_.rend()) {
        finish(rule->responder(seen));
    } else if (QHostAddress(QUrl(request.url).host()).isLoopback()) {
        network_.send(request, finish, std::move(onProgress));
    } else {
        finish({});
    }
}

void Wire::travel(Arrival arrival) {
    if (!lag_) return arrive(std::move(arrival));
    // A lagging reply waits for the app's time, which settle() does not advance, so it is off the
    // count meanwhile. With lags of 300 ms and then 100 ms, the second reply overtakes the first.
    --inFlight_;
    after(lifetime_, lag_(), [this, arrival = std::move(arrival)] {
        ++inFlight_;
        arrive(arrival);
    });
}

// Queued even for replies made at once, so a handler does not run inside send(). Holds are checked
// on arrival, so one set after the request was sent still catches its reply.
void Wire::arrive(Arrival arrival) {
    const auto deliverOrHold = [this, arrival = std::move(arrival)] {
        // Taken off before delivery; requests the handler sends add their own counts.
        --inFlight_;
        if (std::ranges::any_of(holds_, [&](const QString& pattern) { return arrival.request.matches(pattern); })) {
            held_.push_back(arrival);
        } else {
            arrival.deliver();
        }
    };
    QMetaObject::invokeMethod(&queue_, deliverOrHold, Qt::QueuedConnection);
}

}  // namespace tollundra
