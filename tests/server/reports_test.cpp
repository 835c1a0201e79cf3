/*
 * Checks the reports that players file on uploads and comments, and what moderators do with them
 * and with the uploads. The helpers build the parameters of a report or a move, and read the
 * results back through the server as a moderator or a chosen viewer. Reports are numbered from 1
 * in each test's own store, so a test can name the first one it files by that number. The
 * fixture's upload and comment are what most of the tests report.
 */
#include "server/rights.h"

namespace tollundra {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Reports : public Rights {
protected:
    // The default message is searched for by one of the tests. The id means nothing without the
    // type, since uploads and comments are numbered apart.
    static QJsonObject complaint(const char* type, qint64 id, const QString& message = "Seen it before") {
        return {{"type", type}, {"reportid", id}, {"reason", "Spam"}, {"message", message}};
    }

    // The place moved from is where the fixture's upload stands at first. It is sent along so that
    // the server can tell when the upload has left it since.
    QJsonObject move(const char* category, const char* platform, const char* version) const {
        return {{"seedid", upload},       {"categoryFrom", "Seeds"}, {"platformFrom", "iOS"}, {"versionFrom", "0.11"},
                {"categoryTo", category}, {"platformTo", platform},  {"versionTo", version}};
    }

    // Keeps the order of the server's reply, which puts the newest report first. A refused call
    // gives an empty list, as does a search without a match.
    QStringList listed(const char* key, const QString& search = "") const {
        const QJsonObject query{{"start", 0}, {"pop", 30}, {"searchString", search}};
        QStringList values;
        for (const auto& report : community.call("getReports", query, moderator).object().value("reports").toArray()) {
            values << report.toObject().value(key).toString();
        }
        return values;
    }

    // Takes one field of the upload as this viewer is shown it, which may differ from what another
    // is shown.
    QJsonValue seenBy(const Player& viewer, const char* key) const {
        return community.call("get_specific_seed", {{"seedid", upload}}, viewer).object().value("seeds")[0][key];
    }

    // Made after the base class has added the upload that it belongs to.
    const qint64 comment = community.comment(owner, upload, "Buy diamonds");
};

TEST_F(Reports, OnlyModeratorsModerate) {
    // The stranger's report is the first in the store, the number 1 that the verdict below names.
    expectRights({{"checkIfReportExists", complaint("upload", upload), nobody, 403},
                  {"submitReport", complaint("upload", upload), nobody, 403},
                  {"submitReport", complaint("upload", upload), stranger, 200}});
    const QJsonObject verdict{{"reportid", 1}, {"message", ""}};
    // The order matters once the moderator runs them: the report is marked as resolved before it
    // is deleted.
    const std::vector<std::pair<const char*, QJsonObject>> actions{
        {"getReports", {{"start", 0}, {"pop", 30}}},
        {"get_specific_seed_for_reports", {{"type", "upload"}, {"report_id", upload}}},
        {"mark_report_as_resolved", verdict},
        {"delete_report", verdict},
        {"report_seed", {{"id", upload}}},
        {"flagUpload", {{"seedid", upload}, {"notice", ""}}},
        {"update_seed_id", {{"seedid", upload}, {"newSeed", "-7"}}},
        {"moveUpload", move("Seeds", "PC", "1.8")}};
    // None of the three callers is a moderator, not even the owner of the upload in question.
    for (const auto& [action, keys] : actions) {
        expectRights({{action, keys, nobody, 403}, {action, keys, owner, 403}, {action, keys, stranger, 403}});
    }
    // The refused calls left no trace: the report is still open and the seed is not yet -7.
    EXPECT_THAT(listed("uSeed"), ElementsAre("Floating islands"));

    for (const auto& [action, keys] : actions) expectRights({{action, keys, moderator, 200}});
    // The message to the reporter outlives the deleted report, and only the one who filed it can
    // read it; even the owner of the reported upload gets 404.
    expectRights({{"get_resolveMessage_of_report", verdict, owner, 404},
                  {"get_resolveMessage_of_report", verdict, stranger, 200}});
}

TEST_F(Reports, RefusesWhatCannotBeDone) {
    // A private upload and the comments on it are answered with 404, as if they did not exist. The
    // stranger's first four reports are taken and the fifth meets the limit, so the 404 and 400
    // that follow show that a report's target and form are checked first. The last row fails on
    // the version, as a move to PC with 1.8 is taken elsewhere.
    const qint64 hidden = community.addUpload({.owner = owner, .category = "Private"});
    // What a report may not be is refused as such, even once the reporter has sent all that the host allows.
    expectRights({{"submitReport", complaint("upload", upload), stranger, 200},
                  {"submitReport", complaint("comment", comment), stranger, 200},
                  {"submitReport", complaint("comment", community.comment(owner, upload, "B")), stranger, 200},
                  {"submitReport", complaint("comment", community.comment(owner, upload, "C")), stranger, 200},
                  {"submitReport", complaint("comment", community.comment(owner, upload, "D")), stranger, 429},
                  {"submitReport", complaint("upload", hidden), stranger, 404},
                  {"submitReport", complaint("comment", community.comment(owner, hidden, "Psst")), stranger, 404},
                  {"submitReport", complaint("comment", 99), stranger, 404},
                  {"submitReport", complaint("user", 1), stranger, 400},
                  {"submitReport", complaint("upload", upload, QString(76, u'é')), stranger, 400},
                  {"delete_report", {{"reportid", 99}, {"message", ""}}, moderator, 404},
                  {"update_seed_id", {{"seedid", upload}, {"newSeed", "words"}}, moderator, 400},
                  {"moveUpload", move("Seeds", "PC", "0.11"), moderator, 400}});
}

TEST_F(Reports, AnObjectHasOneOpenReportAndTheSearchFindsIt) {
    // The test needs both ids to be the same number, or it could not show that a report on one
    // leaves the other unreported.
    ASSERT_EQ(upload, comment);
    community.call("submitReport", complaint("upload", upload), stranger);
    // The upload already has an open report, so this one adds nothing, and the list below shows
    // the upload once.
    community.call("submitReport", complaint("upload", upload), owner);
    EXPECT_EQ(community.call("checkIfReportExists", complaint("comment", comment), owner).text(), "Not reported");
    community.call("submitReport", complaint("comment", comment, "An advert"), moderator);

    EXPECT_THAT(listed("type"), ElementsAre("comment", "upload"));
    // Found by the upload's seed whatever the case, by the name of the reporter and by the
    // message.
    for (const char* search : {"ISLAND", "stranger", "before"})
        EXPECT_THAT(listed("type", search), ElementsAre("upload"));
    // Found by the text of the reported comment.
    EXPECT_THAT(listed("type", "diamonds"), ElementsAre("comment"));
    // The percent sign stands for itself and is not a wildcard that would match every report.
    EXPECT_THAT(listed("type", "%"), IsEmpty());

    community.call("delete_report", {{"reportid", 1}, {"message", ""}}, moderator);
    // Once its report is deleted the upload can be reported afresh.
    EXPECT_EQ(community.call("checkIfReportExists", complaint("upload", upload), owner).text(), "Not reported");
    // The report was deleted with an empty message, so there is nothing to tell the reporter.
    EXPECT_THAT(community.notificationsOf(stranger), IsEmpty());
}

// The host's settings give the app 3 reports in 60 seconds. It counts every report that it sends, each once its reply
// has come, and its clock may run a little ahead of the server's.
TEST_F(Reports, AtMostThreeAreFiledWithinTheHostsTime) {
    // Seven comments in all, since a second report on one that is already reported would not
    // count.
    std::vector<qint64> comments{comment};
    for (const char* message : {"B", "C", "D", "E", "F", "G"})
        comments.push_back(community.comment(owner, upload, message));
    const auto send = [&](size_t index) {
        return community.call("submitReport", complaint("comment", comments.at(index)), stranger);
    };
    // Another's report is open, so this one files nothing and counts nothing.
    community.call("submitReport", complaint("comment", comment), owner);
    EXPECT_EQ(send(0).status, 200);
    // The second one's reply was lost, so the app sent a fourth.
    for (size_t index = 1; index <= 4; ++index) {
        EXPECT_EQ(send(index).status, 200);
        community.advance(10s);
    }
    // Four were filed at 0, 10, 20 and 30 seconds, one more than the host's 3, and the clock now
    // stands at 40.
    const ServerReply fifth = send(5);
    EXPECT_EQ(fifth.status, 429);
    EXPECT_EQ(fifth.text(), "too many reports: 3 in 60 seconds at most");
    EXPECT_THAT(community.log(), testing::Contains("429 submitReport: too many reports: 3 in 60 seconds at most"));
    // The limit is counted for each reporter, so the moderator is still free to file.
    EXPECT_EQ(community.call("submitReport", complaint("upload", upload), moderator).status, 200);

    // The first filed is 54 seconds old, and then 55.
    community.advance(14s);
    // 40 + 14 = 54. A report stops counting at 55, which is the host's 60 less the 5 seconds that
    // the app's clock may run ahead.
    EXPECT_EQ(send(5).status, 429);
    community.advance(1s);
    EXPECT_EQ(send(5).status, 200);

    // A host that gives no time sets no limit.
    community.setAppInfo("reportExhaustTime", 0);
    EXPECT_EQ(send(6).status, 200);
}

TEST_F(Reports, AReportedUploadIsClosedToAllButModerators) {
    // The same call closes the upload and, made again below, opens it.
    community.call("report_seed", {{"id", upload}}, moderator);
    EXPECT_EQ(seenBy(stranger, "status"), "reported");
    // Moderators are shown the usual status, so the upload stays open to them.
    EXPECT_EQ(seenBy(moderator, "status"), "approved");
    community.call("report_seed", {{"id", upload}}, moderator);
    EXPECT_EQ(seenBy(stranger, "status"), "approved");
}

TEST_F(Reports, ASecondMoveFromTheOldPlaceChangesNothing) {
    EXPECT_EQ(community.call("moveUpload", move("Seeds", "PC", "1.7"), moderator).text(), "Moved");
    // The upload is no longer at the place that this move starts from, so a moderator acting on an
    // old view does not undo the first move. The reply says so without failing.
    EXPECT_EQ(community.call("moveUpload", move("Seeds", "Console", ""), moderator).text(), "Already moved");
    EXPECT_EQ(seenBy(stranger, "platform"), "PC");
}

}  // namespace
}  // namespace tollundra
