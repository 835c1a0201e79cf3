// Ids that the app read in the server's replies go back to the server in the JSON type in which they came: a server
// may tell 132 from "132".
#include "journeys/support/journey.h"
#include "messages/conversations_api.h"
#include "protocol/json.h"
#include "support/wire.h"

namespace tollundra {
namespace {

// An action's key, and what the server's reply held where the app read it.
struct Echo {
    const char* action;
    const char* key;
    QJsonValue given;
};

std::string shown(const QJsonValue& value) { return json::serialize(QJsonArray{value}).toStdString(); }

class SentBackIds : public Journey {
protected:
    // What the app makes of a reply to one of its own requests.
    template <class Result>
    Result fetch(const std::function<void(OnReply<Result>)>& ask) {
        std::optional<Result> result;
        ask([&result](Result got) { result = std::move(got); });
        phone.settle();
        return std::move(result).value();
    }

    static void expectSentAsGiven(const std::vector<Echo>& echoes) {
        for (const auto& [action, key, given] : echoes) {
            const QJsonValue sent = wire().last(action).params[key];
            EXPECT_EQ(sent, given) << action << " sent " << key << " as " << shown(sent) << ", given as "
                                   << shown(given);
        }
    }

    Lifetime lifetime;
};

TEST_F(SentBackIds, AConversationsRowGoesBackAsTheListGaveIt) {
    const Player bo = community.addUser("Bo");
    community.follow(me, bo);
    community.follow(bo, me);
    const QJsonArray users{QJsonObject{{"udid", me.udid}}};
    community.call("postmessage", {{"sessionid", "No session"}, {"users", users}, {"message", "Hi"}}, bo);
    const QJsonValue rowid = community.call("fetch_pm_sessions", {{"start", 0}, {"pop", 1}}, me).array().at(0)["rowid"];
    phone.launch();

    const auto page = fetch<messages::ConversationPage>(
        [&](auto done) { messages::api::fetchPmSessions(lifetime, "", {.start = 0, .pop = 30}, done); });
    messages::api::deletePmSession(*page.records.at(0));
    phone.settle();
    expectSentAsGiven({{"delete_pm_session", "rowid", rowid}});
}

}  // namespace
}  // namespace tollundra
