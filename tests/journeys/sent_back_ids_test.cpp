// Ids that the app read in the server's replies go back to the server in the JSON type in which they came: a server
// may tell 132 from "132".
#include "core/app_info.h"
#include "core/network/shared_upload.h"
#include "journeys/support/journey.h"
#include "media/statistics/api.h"
#include "messages/conversations_api.h"
#include "support/wire.h"
#include "uploadpage/api.h"
#include "uploadpage/comments/api.h"
#include "uploadpage/moderation/api.h"
#include "uploads/api.h"

namespace tollundra {
namespace {

// An action's key, and what the server's reply held where the app read it.
struct Echo {
    const char* action;
    const char* key;
    QJsonValue given;
};

class SentBackIds : public Journey {
protected:
    SentBackIds() { community.makeModerator(me); }

    // What the app makes of a reply to one of its own requests.
    template <class Result>
    Result fetch(const std::function<void(OnReply<Result>)>& ask) {
        std::optional<Result> result;
        ask([&result](Result got) { result = std::move(got); });
        phone.settle();
        return std::move(result).value();
    }

    // The upload page's record of the page's first entry, as the page makes it.
    static uploadpage::UploadPageRecord firstOf(std::shared_ptr<PageTable> page) {
        SceneProperties level;
        level.pageTable = std::move(page);
        level.which = 0;
        return uploadpage::uploadPageRecord(level).value();
    }

    static void expectSentAsGiven(const std::vector<Echo>& echoes) {
        for (const auto& [action, key, given] : echoes) {
            EXPECT_EQ(wire().last(action).params[key], given) << action << " sent " << key;
        }
    }

    Lifetime lifetime;
};

TEST_F(SentBackIds, AnUploadAndItsCommentGoBackAsTheServerGaveThem) {
    const qint64 id = community.addUpload({.owner = me});
    community.comment(me, id, "First");
    const QJsonValue upload = community.call("get_specific_seed", {{"seedid", id}}).object()["seeds"][0]["id"];
    const QJsonObject thread{{"seedid", id}, {"commentsSort", "Newest"}, {"start", 0}, {"pop", 30}};
    const QJsonValue comment = community.call("fetchComments", thread).object()["comments"][0]["id"];
    phone.launch();

    const uploadpage::UploadPageRecord page = firstOf(fetch<std::shared_ptr<PageTable>>(
        [&](auto done) { lookUpSharedUpload(lifetime, QString::number(id), done, {}); }));
    const UploadRecord& record = *page.upload;
    using namespace uploadpage::api;
    const auto first = fetch<uploadpage::CommentPage>([&](auto done) {
                           fetchComments(lifetime, page, {.range = {0, 30}}, done, {});
                       }).comments.at(0);

    getUserUploadData(lifetime, page, {});
    rate(lifetime, record, 5, {}, {});
    exportedSkin(lifetime, record.id, {});
    stickyUpload(lifetime, record.id, {}, {});
    edit_seed(lifetime, record, {.seed = "Isles"}, {}, {});
    report_seed(lifetime, record.id, {}, {});
    update_seed_id(lifetime, record.id, "-5", {}, {});
    flagUpload(lifetime, record.id, "", {}, {});
    moveUpload(lifetime, record, {"Seeds", "PC", ""}, {}, {});
    uploads::api::addFav(lifetime, record.id, {});
    uploads::api::incrementViews(lifetime, record.id, {});
    addComment(lifetime, page, {.text = "Again", .edited = first.id}, {}, {});
    voteComment(lifetime, page, first, {});
    removeComment(lifetime, page, first.id, uploadpage::RemovalBy::Author, {}, {});
    removeComment(lifetime, page, first.id, uploadpage::RemovalBy::Moderator, {}, {});
    delete_seed(lifetime, record.id, {}, {});
    phone.settle();
    expectSentAsGiven({
        {"fetchComments", "seedid", QString::number(upload.toInteger())},
        {"getUserUploadData", "seedid", upload},
        {"rate", "seedid", upload},
        {"exportedSkin", "seedid", upload},
        {"stickyUpload", "seedid", upload},
        {"edit_seed", "seedid", upload},
        {"report_seed", "id", upload},
        {"update_seed_id", "seedid", upload},
        {"flagUpload", "seedid", upload},
        {"moveUpload", "seedid", upload},
        {"addFav", "seedid", upload},
        {"incrementViews", "seedid", upload},
        {"addComment", "seedid", upload},
        {"addComment", "edit", comment},
        {"voteComment", "seedid", upload},
        {"voteComment", "commentid", comment},
        {"deleteComment", "seedid", upload},
        {"deleteComment", "commentid", comment},
        {"mod_reportSpam", "seedid", upload},
        {"mod_reportSpam", "commentid", comment},
        {"delete_seed", "seedid", upload},
    });
}

// The video service gives a video's id as text.
TEST_F(SentBackIds, AVideoOnTheUploadPageGoesByItsText) {
    phone.launch();
    const auto videos = std::make_shared<VideoPage>();
    videos->append({VideoRecord{.id = "aB3dE5"}});
    const uploadpage::UploadPageRecord page = firstOf(videos);
    uploadpage::api::getUserUploadData(lifetime, page, {});
    uploadpage::api::fetchComments(lifetime, page, {}, {}, {});
    phone.settle();
    expectSentAsGiven({{"getUserUploadData", "seedid", "aB3dE5"}, {"fetchComments", "seedid", "aB3dE5"}});
}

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

// The host may name a game by a number or by a text.
TEST_F(SentBackIds, AMiniGameGoesBackAsTheHostNamedIt) {
    const auto game = [](const char* label, const QJsonValue& gameid) {
        return QJsonObject{{"label", label}, {"gameid", gameid}, {"highscore", true}};
    };
    community.setHostFile("apps", QJsonObject{{"miniGames", QJsonArray{game("Dash", 1), game("Stack", "stack")}}});
    const QJsonArray given = community.call("getAppInfo").object()["miniGames"].toArray();
    phone.launch();

    ASSERT_EQ(appInfo().miniGames.size(), 2U);
    for (int i = 0; i < 2; ++i) {
        const MiniGame& each = appInfo().miniGames.at(i);
        media::api::getRanking(lifetime, {media::Ranking::Kind::MiniGame, each.label, each.gameid}, {0, 30}, {});
        phone.settle();
        expectSentAsGiven({{"get_minigames_highscore", "gameid", given.at(i)["gameid"]}});
    }
}

}  // namespace
}  // namespace tollundra
