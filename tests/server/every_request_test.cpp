// Every action and address in the server's own tables, against bad input, wrong callers and a full disk.
#include <gmock/gmock.h>

#include <set>

#include "protocol/constants.h"
#include "protocol/escaping.h"
#include "protocol/json.h"
#include "protocol/pictures.h"
#include "server/dispatch/subject.h"
#include "server/example_calls.h"
#include "server/example_community.h"
#include "support/full_disk.h"
#include "support/test_pictures.h"

namespace tollundra {
namespace {

using namespace std::chrono_literals;

// Order matters: a test below picks the text at index 1, and the last one is also the last of
// hostileValues(). The length 3 keeps the null character inside "a\0b", which would otherwise end
// the text after "a".
const QStringList kHostileTexts{"",
                                "' OR 1=1; DROP TABLE users; --",
                                "\"*) OR (%_\\",
                                "../../tollundra.db",
                                "<script>alert(1)</script>\"%1%n",
                                "\u202e\U0001F600",
                                QString::fromLatin1("a\0b", 3),
                                QString(6000, 'x'),
                                "-2147483648",
                                "9223372036854775807"};

// Seven JSON values and then the ten texts, seventeen in all. The first is a nested array and the
// last a text, which a test below relies on when it takes just the two ends.
QJsonArray hostileValues() {
    QJsonArray values = json::parseArray(R"([[null, 7, {"udid": []}], {"": {}}, null, true, -1, 0.5, 1e300])").value();
    for (const QString& text : kHostileTexts) values.append(text);
    return values;
}

// Tells arrays, objects and plain values apart, but not one plain value from another: an array in
// place of a text is of another shape, while true or -1 in its place is not. Null never counts, so
// an action may treat it as a key left out.
bool isOfAnotherShape(const QJsonValue& value, const QJsonValue& sound) {
    return !value.isNull() && (value.isArray() != sound.isArray() || value.isObject() != sound.isObject());
}

// Sends requests to an example community and compares its state before and after each. Tests go
// through observe(), by way of call() or send() or directly, so the checks on secrets and on
// changes hold for all of them. The community is rebuilt only after something changed it, and a
// test decides when by calling restore().
class EveryRequest : public testing::Test {
protected:
    struct Outcome : ServerReply {
        bool hasChanged = false;
    };

    // No reply tells the caller a secret, and none but a 200 comes with a change.
    Outcome observe(Caller caller, const std::function<ServerReply()>& send) {
        const QStringList before = world->state();
        // Braces evaluate from left to right, so the state is read after the reply has come. In a
        // plain function call the order would be open.
        const Outcome outcome{send(), world->state() != before};
        EXPECT_THAT(world->secretsIn(outcome.body, caller), testing::IsEmpty());
        EXPECT_FALSE(outcome.status != 200 && outcome.hasChanged) << outcome.status;
        // Stays set through later calls that change nothing, until restore() clears it.
        isSpoilt = isSpoilt || outcome.hasChanged;
        return outcome;
    }

    Outcome call(const ExampleCall& example, const QJsonObject& params, Caller caller) {
        return observe(caller, [&] { return world->client.call(example.action, params, world->player(caller)); });
    }

    Outcome send(const server::Route& route, const QString& path, const QByteArray& body,
                 const QMap<QString, QString>& headers, Caller caller) {
        // Indexed by the route's method, so the order must match that enumeration; at() throws for
        // a method that has no name here.
        const std::array methods{"GET", "POST", "DELETE"};
        return observe(caller, [&] {
            return world->client.send(methods.at(static_cast<size_t>(route.method)), path, body, headers);
        });
    }

    void restore() {
        // Clears the mark and rebuilds in one go. Whatever refers into the old community is dead
        // afterwards, so tests ask world for its players anew.
        if (std::exchange(isSpoilt, false)) world.emplace();
    }

    static std::vector<server::Route> routes() {
        std::vector<server::Route> all;
        for (const auto& subject : server::allSubjects()) std::ranges::copy(subject.routes, std::back_inserter(all));
        return all;
    }

    std::optional<ExampleCommunity> world{std::in_place};
    bool isSpoilt = false;
    const QByteArray picture = pictureBytes(kProfilePictureRes);
    // Must be longer than the 20,000 bytes at which a test cuts it, or the cut would leave it
    // whole.
    const QByteArray photo = grainyPhotoBytes(kProfilePictureRes);
};

// A status from 500 up is the server's own failure and does not pass for a refusal.
MATCHER(IsRefused, "") {
    *result_listener << "the status is " << arg.status;
    return arg.status >= 400 && arg.status < 500;
}
MATCHER(IsServedOrRefused, "") {
    *result_listener << "the status is " << arg.status;
    return arg.status >= 200 && arg.status < 500;
}

TEST_F(EveryRequest, EachActionHasAnExampleThatIsServed) {
    // Starts with the names of all actions and loses one with each example, so an action added to
    // a subject without an example fails the test by name.
    std::set<std::string> untried;
    for (const auto& subject : server::allSubjects()) {
        for (const server::Action& action : subject.actions) untried.insert(action.name);
    }
    for (const ExampleCall& example : kExampleCalls) {
        const Outcome outcome = call(example, example.params(), example.caller());
        // An example that no one may call is still sent, and must be refused with 403.
        EXPECT_EQ(outcome.status, example.allowed == kNoOne ? 403 : 200)
            << example.action << ": " << outcome.body.toStdString();
        untried.erase(example.action);
        restore();
    }
    EXPECT_THAT(untried, testing::IsEmpty()) << "add these to example_calls.h";
}

TEST_F(EveryRequest, WhoeverMayNotCallAnActionLearnsAndChangesNothing) {
    for (const ExampleCall& example : kExampleCalls) {
        // Callers share one community until the example is done. A change by one who may call does
        // not count against the next, since observe() compares the state around each single call.
        for (const Caller caller : kCallers) {
            SCOPED_TRACE(testing::Message() << example.action << " by " << qPrintable(world->player(caller).nickname));
            const Outcome outcome = call(example, example.params(), caller);
            EXPECT_THAT(outcome, IsServedOrRefused());
            // Both are bit masks, so an example can allow several kinds of caller at once.
            if ((example.allowed & caller) != 0) continue;
            EXPECT_FALSE(outcome.hasChanged);
            // Some actions decline with a 200 and a set wording; the example names that wording,
            // or holds null when only an error status will do.
            const bool isDeclined = example.declined != nullptr && outcome.body.contains(example.declined);
            EXPECT_TRUE(outcome.status >= 400 || isDeclined) << outcome.body.toStdString();
        }
        restore();
    }
}

TEST_F(EveryRequest, EachKeyOfEachActionWithstandsWrongTypesAndHostileText) {
    for (const ExampleCall& example : kExampleCalls) {
        const QJsonObject sound = example.params();
        for (const QString& key : sound.keys()) {
            for (const QJsonValue value : hostileValues()) {
                SCOPED_TRACE(testing::Message() << example.action << ' ' << qPrintable(key) << ' '
                                                << json::serialize(QJsonArray{value}).left(50).toStdString());
                // One key is spoilt at a time while the rest stay sound, so that the bad value
                // itself gets as far as it can.
                QJsonObject params = sound;
                params[key] = value;
                const Outcome outcome = call(example, params, example.caller());
                EXPECT_THAT(outcome, IsServedOrRefused());
                if (isOfAnotherShape(value, sound[key])) {
                    EXPECT_THAT(outcome, IsRefused());
                }
                // Past the pause between two changes of a name.
                if (outcome.hasChanged) world->community.advance(std::chrono::days(3));
            }
            // Once for each key, not for each value, so a value may meet the changes that earlier
            // ones made.
            restore();
        }
    }
}

// Whatever the rest of the request holds. A changed key may ask for something else, which they may be told.
TEST_F(EveryRequest, WhoeverMayNotCallAnActionChangesAndLearnsNothingWhateverTheyPass) {
    const QJsonArray values = hostileValues();
    for (const ExampleCall& example : kExampleCalls) {
        const QJsonObject sound = example.params();
        for (const Caller caller : kCallers) {
            if ((example.allowed & caller) != 0) continue;
            for (const QString& key : sound.keys()) {
                // Another token is another device's, whose settings are for whoever holds it.
                if (key == "pushtoken") continue;
                // An array, the largest 64-bit number as text, and a text that would break out of
                // an SQL string.
                for (const QJsonValue& value : {values.first(), values.last(), QJsonValue(kHostileTexts[1])}) {
                    SCOPED_TRACE(testing::Message() << example.action << " by " << caller << ' ' << qPrintable(key));
                    QJsonObject params = sound;
                    params[key] = value;
                    const Outcome outcome = call(example, params, caller);
                    EXPECT_THAT(outcome, IsServedOrRefused());
                    EXPECT_FALSE(outcome.hasChanged);
                }
            }
        }
        // Does nothing as long as the expectations hold; after a failure it keeps the change from
        // spreading to the next example.
        restore();
    }
}

TEST_F(EveryRequest, OnAFullDiskEachActionReadsOrFailsAndChangesNothing) {
    for (const ExampleCall& example : kExampleCalls) {
        SCOPED_TRACE(example.action);
        // Goes before the call with room, which may change the community, so that both calls meet
        // the same state.
        const Outcome onFullDisk = observe(example.caller(), [&] {
            // Lives only as long as the call, so observe() reads the state afterwards with room on
            // the disk again.
            const FullDisk full;
            return world->client.call(example.action, example.params(), world->player(example.caller()));
        });
        const Outcome withRoom = call(example, example.params(), example.caller());
        // Whether an action writes is learnt from the call with room: if that changed something,
        // the full disk must give 507, otherwise the same status as ever.
        EXPECT_EQ(onFullDisk.status, withRoom.hasChanged ? 507 : withRoom.status);
        restore();
    }
}

// Reads run beside the writer, so that they never queue up behind its commits. A request that changes nothing is a
// read, unless it is a write that had nothing to change here.
TEST_F(EveryRequest, WhatChangesNothingIsAnsweredWhileTheWriterIsBusy) {
    // These change nothing with their example parameters and would pass for reads below, so they
    // are skipped by name. A new write of that kind belongs here.
    const std::set<std::string> writesOfNothingHere{"addFUser", "exportedSkin", "unlink_account", "reportBios",
                                                    "report_linked_account"};
    // A read is answered at once. A write that passes for one waits for the writer, and its client soon gives up.
    const auto hurried = [&] { return ServerClient{world->community.site(), 3s}; };
    for (const ExampleCall& example : kExampleCalls) {
        // A first call without the busy writer shows whether the action changes anything, and
        // which status to expect.
        const Outcome atLeisure = call(example, example.params(), example.caller());
        restore();
        if (atLeisure.hasChanged || writesOfNothingHere.contains(example.action)) continue;
        // Made after restore() and gone at the end of the round, so the community is never
        // replaced while its writer is held.
        const BusyWriter busy(world->community);
        const Outcome outcome = observe(example.caller(), [&] {
            return hurried().call(example.action, example.params(), world->player(example.caller()));
        });
        EXPECT_EQ(outcome.status, atLeisure.status) << example.action;
    }

    // What the app posts to the site's addresses: at its start, and every few seconds while it has shown no push.
    const QByteArray ownersFetch = encodeFormFields(
        {{"token", "owners-token"}, {"identifier", world->player(kOwner).identifier.toUtf8()}, {"handled", ""}});
    const struct {
        const char* path;
        QByteArray body;
    } posts[] = {
        {kAnnouncementPath, encodeForm({"checkAlert", R"({"paid":false})"})},
        {kPushFetchPath, ownersFetch},
    };
    const BusyWriter busy(world->community);
    for (const auto& post : posts) {
        const Outcome outcome = observe(kOwner, [&] { return hurried().post(post.path, post.body); });
        EXPECT_EQ(outcome.status, 200) << post.path;
    }
}

TEST_F(EveryRequest, EachAddressWithstandsHostilePathsQueriesAndBodies) {
    for (const server::Route& route : routes()) {
        for (const QString& text : kHostileTexts) {
            SCOPED_TRACE(qPrintable(route.pattern + ' ' + text.left(50)));
            const QString escaped = urlEscape(text.left(500));
            // A pattern without '*' stays as it is, and the text then reaches it through the query
            // and the body alone.
            QString path = QString(route.pattern).replace('*', escaped) + '?';
            // Each address gets all of these keys, whether it reads them or not, so one loop
            // covers them all.
            for (const char* key :
                 {"url", "resize_w", "resize_h", "text", "quote", "u", "q", "add_user", "start-index"}) {
                path += key + ('=' + escaped) + '&';
            }
            for (const QByteArray& body : {text.toUtf8(), encodeForm({"token", text.toUtf8()})}) {
                // The owner's headers let a picture address look at the body, while secrets are
                // judged as for a stranger.
                const Outcome outcome = send(route, path, body, world->pictureHeadersOf(kOwner), kStranger);
                EXPECT_THAT(outcome, IsServedOrRefused());
                EXPECT_FALSE(outcome.hasChanged);
                // A page may show the text, but with its markup escaped.
                EXPECT_FALSE(outcome.body.contains("<script>alert"));
            }
        }
    }
}

TEST_F(EveryRequest, PicturesAreTakenOnlyWholeAndFromTheRightSender) {
    // Who may send to each address that takes a body, as a mask of callers. A new address of that
    // kind stops the test until it is entered here.
    const QMap<QString, int> senders{
        {kUploadImagePath, kOwner}, {kProfilePicturePath, kPlayers}, {"imagehost/3/upload", kAnyone}};
    for (const server::Route& route : routes()) {
        if (!route.bodyLimit) continue;
        SCOPED_TRACE(qPrintable(route.pattern));
        ASSERT_TRUE(senders.contains(route.pattern));
        const QMap<QString, QString> sound = world->pictureHeadersOf(kOwner);

        // The start of a JPEG, a picture of absurd size and a PNG that breaks off.
        for (const QByteArray& unsound :
             {picture.left(100), absurdPictureBytes(), pictureBytes({8, 8}, "png").left(60)}) {
            EXPECT_THAT(send(route, route.pattern, unsound, sound, kOwner), IsRefused());
        }
        // Its first part, which a decoder would show with the rest grey, also with an end marker after it; the whole
        // of it is taken.
        for (const QByteArray& cut : {photo.left(20'000), photo.left(20'000) + "\xff\xd9"}) {
            EXPECT_EQ(send(route, route.pattern, cut, sound, kOwner).status, 400);
        }
        EXPECT_EQ(send(route, route.pattern, photo, sound, kOwner).status, 200);
        restore();
        for (const Caller caller : kCallers) {
            const Outcome outcome = send(route, route.pattern, picture, world->pictureHeadersOf(caller), caller);
            // Here the picture is sound, so the sender alone decides between 200 and 403.
            EXPECT_EQ(outcome.status, (senders[route.pattern] & caller) != 0 ? 200 : 403) << caller;
        }
        restore();
        for (const QString& name : sound.keys()) {
            for (const QString& text : kHostileTexts) {
                QMap<QString, QString> headers = sound;
                // A header cannot carry a null character, so "a\0b" goes out as "ab".
                headers[name] = QString(text).remove(QChar::Null);
                EXPECT_THAT(send(route, route.pattern, picture, headers, kOwner), IsServedOrRefused())
                    << qPrintable(name);
            }
        }
        restore();
    }
}

}  // namespace
}  // namespace tollundra
