/*
 * Checks how requests are put together, sent and answered, and how the reply parsers sort good
 * replies from bad ones. The fixture's requests go to a recording wire that holds replies back
 * until it is settled, so a test can change the session or end the owner's lifetime while a reply
 * is still on its way. Callbacks write into one list, and the outcome joins that list with the
 * titles of the open alerts into a single string. The parser tests at the end need no wire: they
 * call a parser on raw bytes and look at the optional it returns.
 */
#include "core/network/request.h"

#include "core/network/replies.h"
#include "support/core_fixture.h"
#include "support/recording_services.h"

namespace tollundra {
namespace {

class Requests : public CoreTest {
protected:
    // Both callbacks hang on the fixture's lifetime, so resetting it before the wire settles
    // silences them.
    void askForCount(const RequestOptions& options = {}) {
        creator::ask(
            lifetime, {"count", {}, options}, reply::integer,
            [this](qint64 count) { heard_ << QString::number(count); }, [this] { heard_ << "failed"; });
    }

    // What the callbacks heard and which alerts are open, once every reply is in.
    QString outcome() {
        // Settling has to come first, because the callbacks run and the alerts open only as the
        // replies arrive.
        wire().settle();
        for (const Alert& alert : nativeAlerts()) heard_ << alert.title;
        // Emptying the list makes the next call report just what came after this one. Alerts are
        // not closed here, so their titles turn up again in later outcomes.
        return std::exchange(heard_, {}).join(", ");
    }

    QStringList heard_;
};

TEST_F(Requests, CarryTheDeviceAndThePlayerUnlessTheCallerNamesOthers) {
    // Sent before the player and the timeout are set, so it shows the defaults: an empty player
    // and 90 seconds. The later assignments must not reach back into it.
    creator::send({"loggedOut"});
    globals().udid = "G:1";
    appInfo().networkTimeout = 20s;
    creator::send({"own", {{"text", "é&="}}});
    // A caller's udid goes out under the name player, and its identifier replaces the device's.
    // Its own timeout of 5 seconds beats the app-wide 20.
    creator::send({"other", {{"udid", "G:2"}, {"identifier", "x"}}, {.timeout = 5s}});

    const QString device = recorded().facts.identifier;
    EXPECT_EQ(wire().last("loggedOut").params, QJsonObject({{"identifier", device}, {"player", ""}}));
    EXPECT_EQ(wire().last("own").params, QJsonObject({{"identifier", device}, {"player", "G:1"}, {"text", "é&="}}));
    EXPECT_EQ(wire().last("other").params, QJsonObject({{"identifier", "x"}, {"player", "G:2"}}));
    EXPECT_EQ(wire().last("own").url, "http://site.test/api/802/");
    EXPECT_EQ(wire().last("loggedOut").timeout, 90s);
    EXPECT_EQ(wire().last("own").timeout, 20s);
    EXPECT_EQ(wire().last("other").timeout, 5s);
}

TEST_F(Requests, OptionsChangeWhatGoesOverTheWire) {
    creator::send({"plain", {}, {.nurl = "http://other.test/", .hash = false}});
    // Without hashing, the body is the action's name, an equals sign and the percent-encoded JSON
    // of the parameters.
    EXPECT_TRUE(wire().requests().back().body.startsWith("plain=%7b%22identifier"));
    EXPECT_EQ(wire().requests().back().url, "http://other.test/");

    creator::send(Request::get("http://feed.test/", {.showErrorMsg = false}));
    EXPECT_EQ(wire().requests().back().method, HttpMethod::Get);
    EXPECT_EQ(wire().requests().back().body, "");
}

TEST_F(Requests, ALateSuccessIsDroppedButALateFailureIsNotUnlessItsOwnerHasGone) {
    // The trailing newline must not keep the reply from being read as an integer.
    wire().answer("count", "7\n");
    askForCount();
    EXPECT_EQ(outcome(), "7");

    askForCount();
    askForCount({.dontCheckSession = true});
    // Both requests are in flight when the session moves on. The first reply is dropped and the
    // one that opted out of the check is heard, hence a single 7.
    ++globals().session;
    EXPECT_EQ(outcome(), "7");

    // The body is still a valid count, so the failure comes from the status alone.
    wire().answer("count", "7", 500);
    askForCount();
    // With its owner gone, a failure neither calls back nor opens an alert.
    lifetime.reset();
    EXPECT_EQ(outcome(), "");

    askForCount();
    ++globals().session;
    EXPECT_EQ(outcome(), "failed, Oops!");
    // A plain send has no callbacks, so this failure shows up as an alert only and no "failed" is
    // heard.
    creator::send({"count", {}, {.failmsg = FailureMessage{"Lost", "Try again."}}});
    ++globals().session;
    EXPECT_EQ(outcome(), "Oops!, Lost");  // the first alert is still open
}

TEST_F(Requests, AReplyOfTheWrongShapeIsAFailure) {
    wire().answer("count", "Error");
    askForCount({.showErrorMsg = false});
    EXPECT_EQ(outcome(), "failed");
    askForCount({.failmsg = FailureMessage{"Internet error", "Try again."}});
    EXPECT_EQ(outcome(), "failed, Internet error");
}

TEST_F(Requests, JsonThatCannotBeReadIsAFailureEvenToAParserThatTakesAnyReply) {
    // This parser accepts whatever it is handed, so a failure here must arise before it is called.
    const auto anything = reply::jsonOrOther([](const QJsonValue&) { return true; });
    // The brackets balance, but 50000 levels are more than the JSON reader takes.
    wire().answer("any", QByteArray(50000, '[') + QByteArray(50000, ']'));
    creator::ask(
        lifetime, {"any"}, anything, [this](bool) { heard_ << "read"; }, [this] { heard_ << "failed"; });
    EXPECT_EQ(outcome(), "failed, Oops!");
}

TEST_F(Requests, AScrambledReplyIsUnscrambledFirst) {
    wire().answer("count", "IDN=");
    // The raw text is no integer, so the count can be read only if unscrambling runs before the
    // parser.
    askForCount({.hashed = true});
    EXPECT_EQ(outcome(), "42");
}

TEST_F(Requests, TwoFailuresShowOneAlert) {
    wire().fail("count");
    askForCount();
    askForCount();
    // Each request still gets its own failure callback; only the second, identical alert is held
    // back.
    EXPECT_EQ(outcome(), "failed, failed, Oops!");
}

TEST(Replies, EachParserTakesOnlyItsShape) {
    const auto id = [](const QJsonObject& row) { return json::optionalInteger(row["id"]); };
    const auto liked = reply::oneOf<bool>({{"Liked", true}, {"Unliked", false}});
    // An empty optional does not equal false, so this also proves that the word was recognised.
    EXPECT_EQ(liked("Unliked"), false);
    EXPECT_EQ(reply::object(id)(R"({"id": "3"})"), 3);
    // A row without an id is left out and the rest of the list is kept.
    EXPECT_EQ(reply::list(id)(R"([{"id": 3}, {}])"), std::vector<qint64>{3});
    EXPECT_EQ(reply::listAt("rows", id)(R"({"rows": []})"), std::vector<qint64>());
    const auto maybeLiked = reply::wordOr<std::optional<bool>>(std::nullopt, {{"Liked", true}});
    EXPECT_EQ(maybeLiked("Liked"), std::make_optional(std::optional(true)));
    // An unknown word is a success carrying the fallback: the outer optional is filled and the
    // inner one is empty.
    EXPECT_EQ(maybeLiked("Maybe"), std::make_optional(std::optional<bool>()));

    for (const char* bad : {"", "<html>", "{}"}) {
        // The operands are optionals, so the test asks whether a parser took the reply, not what
        // value it read. One that accepts is enough to fail.
        EXPECT_FALSE(liked(bad) || reply::integer(bad) || reply::object(id)(bad) || reply::list(id)(bad) ||
                     reply::listAt("rows", id)(bad))
            << bad;
    }
}

TEST(Replies, ThoseThatTakeOtherRepliesStillRefuseJsonThatCannotBeRead) {
    const auto kind = reply::jsonOrOther([](const QJsonValue& value) { return value.type(); });
    const auto size = reply::objectOrEmpty([](const QJsonObject& object) { return object.size(); });
    EXPECT_EQ(kind("[]"), QJsonValue::Array);
    // Text that does not look like JSON reaches the function as an undefined value, whereas the
    // bad replies below open like an object or array and then cannot be read.
    EXPECT_EQ(kind("Offline"), QJsonValue::Undefined);
    EXPECT_EQ(size(R"({"a": 1})"), 1);
    EXPECT_EQ(size("[1]"), 0);
    EXPECT_EQ(size(""), 0);

    const QByteArray deep = QByteArray(50000, '[') + QByteArray(50000, ']');
    const auto id = [](const QJsonObject& row) { return json::optionalInteger(row["id"]); };
    for (const QByteArray& bad : {deep, R"({"rows": )" + deep + "}", QByteArray(R"({"rows": [)")}) {
        EXPECT_FALSE(kind(bad) || size(bad) || reply::object(id)(bad) || reply::list(id)(bad) ||
                     reply::listAt("rows", id)(bad))
            << bad.left(20).toStdString();
    }
}

// For the actions where a reply of another shape changes nothing and shows nothing.
TEST(Replies, TheQuietOnesTakeEveryReplyAndAnotherShapeGivesNothing) {
    const auto bios = reply::objectIfAny([](const QJsonObject& object) { return json::text(object["bios"]); });
    const auto ids = reply::listOrEmpty([](const QJsonObject& row) { return json::optionalInteger(row["id"]); });
    EXPECT_EQ(bios(R"({"bios": "Hi"})"), std::make_optional(std::optional<QString>("Hi")));
    EXPECT_EQ(ids(R"([{"id": 3}])"), std::vector<qint64>{3});

    const QByteArray deep = QByteArray(50000, '[') + QByteArray(50000, ']');
    for (const QByteArray& other :
         {QByteArray(), QByteArray("<html>"), QByteArray("[1]"), deep, QByteArray("{\"a\": ")}) {
        // The outer optional must be filled, since an empty one would mean the reply had counted
        // as a failure.
        EXPECT_EQ(bios(other), std::make_optional(std::optional<QString>())) << other.left(20).toStdString();
        EXPECT_EQ(ids(other), std::vector<qint64>()) << other.left(20).toStdString();
    }
}

}  // namespace
}  // namespace tollundra
