// Ids go back to the server in the JSON type of the record that holds them: a server may tell 132 from "132". A list's
// upload record and the server's other replies hold what the server gave; the upload page holds its upload's id as
// text.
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

// An action's key, and the value that it must carry.
struct Echo {
    const char* action;
    const char* key;
    QJsonValue expected;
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

    static void expectSent(const std::vector<Echo>& echoes) {
        for (const auto& [action, key, expected] : echoes) {
            EXPECT_EQ(wire().last(action).params[key], expected) << action << " sent " << key;
        }
    }

    Lifetime lifetime;
};

TEST_F(SentBackIds, TheUploadPageSendsItsTextAndAListItsNumber) {
    const qint64 id = community.addUpload({.owner = me});
    community.comment(me, id, "First");
    const QJsonValue upload = community.call("get_specific_seed", {{"seedid", id}}).object()["seeds"][0]["id"];
    ASSERT_TRUE(upload.isDouble());
    const QString asText = QString::number(id);
    const QJsonObject thread{{"seedid", id}, {"commentsSort", "Newest"}, {"start", 0}, {"pop", 30}};
    const QJsonValue comment = community.call("fetchComments", thread).object()["comments"][0]["id"];
    phone.launch();

    const uploadpage::UploadPageRecord page =
        firstOf(fetch<std::shared_ptr<PageTable>>([&](auto done) { lookUpSharedUpload(lifetime, asText, done, {}); }));
    const UploadRecord& record = *page.upload;
    uploads::api::addFav(lifetime, WireId(record.id), {});
    uploads::api::incrementViews(lifetime, record.id, {});
    phone.settle();
    expectSent({{"addFav", "seedid", upload}, {"incrementViews", "seedid", upload}});

    using namespace uploadpage::api;
    const auto first = fetch<uploadpage::CommentPage>([&](auto done) {
                           fetchComments(lifetime, page, {.range = {0, 30}}, done, {});
                       }).comments.at(0);
    getUserUploadData(lifetime, page, {});
    rate(lifetime, page, 5, {}, {});
    uploads::api::addFav(lifetime, page.id, {});
    exportedSkin(lifetime, page.id, {});
    stickyUpload(lifetime, page.id, {}, {});
    edit_seed(lifetime, page, {.seed = "Isles"}, {}, {});
    report_seed(lifetime, page.id, {}, {});
    update_seed_id(lifetime, page.id, "-5", {}, {});
    flagUpload(lifetime, page.id, "", {}, {});
    moveUpload(lifetime, page, {"Seeds", "PC", ""}, {}, {});
    addComment(lifetime, page, {.text = "Again", .edited = first.id}, {}, {});
    voteComment(lifetime, page, first, {});
    removeComment(lifetime, page, first.id, uploadpage::RemovalBy::Author, {}, {});
    removeComment(lifetime, page, first.id, uploadpage::RemovalBy::Moderator, {}, {});
    delete_seed(lifetime, page.id, {}, {});
    phone.settle();
    expectSent({
        {"fetchComments", "seedid", asText},
        {"getUserUploadData", "seedid", asText},
        {"rate", "seedid", asText},
        {"addFav", "seedid", asText},
        {"exportedSkin", "seedid", asText},
        {"stickyUpload", "seedid", asText},
        {"edit_seed", "seedid", asText},
        {"report_seed", "id", asText},
        {"update_seed_id", "seedid", asText},
        {"flagUpload", "seedid", asText},
        {"moveUpload", "seedid", asText},
        {"addComment", "seedid", asText},
        {"addComment", "edit", comment},
        {"voteComment", "seedid", asText},
        {"voteComment", "commentid", comment},
        {"deleteComment", "seedid", asText},
        {"deleteComment", "commentid", comment},
        {"mod_reportSpam", "seedid", asText},
        {"mod_reportSpam", "commentid", comment},
        {"delete_seed", "seedid", asText},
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
    expectSent({{"getUserUploadData", "seedid", "aB3dE5"}, {"fetchComments", "seedid", "aB3dE5"}});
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
    expectSent({{"delete_pm_session", "rowid", rowid}});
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
        expectSent({{"get_minigames_highscore", "gameid", given.at(i)["gameid"]}});
    }
}

}  // namespace
}  // namespace tollundra
