/*
 * Builds the requests about reports and turns their answers into records. The calls that need an
 * answer go through `ask` with a parser or a table of words; `submitReport` and `closeReport` go
 * through `send` and parse nothing. A reported object is named by its number together with its
 * kind, since uploads and comments share these actions.
 */
#include "uploadpage/reports/api.h"

#include "core/app_data.h"
#include "core/globals.h"
#include "core/network/page_reply.h"
#include "core/network/replies.h"

namespace tollundra::uploadpage::api {
namespace {

std::optional<ReportRecord> parseReport(const QJsonObject& object) {
    const auto id = json::optionalInteger(object["id"]);
    const auto objectId = json::optionalInteger(object["report_id"]);
    // Both numbers are required, the report's own and that of the object it is about. Without
    // either there is no record.
    if (!id || !objectId) return std::nullopt;
    // Anything but "comment", a missing type included, is taken for an upload. The choice also
    // decides which key the title is read from: "cMessage" for a comment, "uSeed" for an upload.
    const bool isComment = object["type"] == "comment";
    return ReportRecord{
        .id = *id,
        .object = {isComment ? ReportedObject::Kind::Comment : ReportedObject::Kind::Upload, *objectId},
        .title = json::text(object[isComment ? "cMessage" : "uSeed"]),
        .upload = {.id = *objectId,
                   .date = json::text(object["uDate"]),
                   .platform = json::text(object["uPlatform"]),
                   .version = json::text(object["uVersion"]),
                   .filename = json::text(object["uFilename"])},
        .reporter = {.udid = json::text(object["reporter"]), .nickname = json::text(object["nickname"])},
        .reasonType = json::text(object["reasonType"]),
        .reason = json::text(object["reason"]),
        .date = json::text(object["date"])};
}

std::optional<ReportPage> parseReportPage(const QJsonObject& object) {
    return reply::pageIn<ReportPage>(object, "reports", parseReport);
}

std::optional<ReportedUpload> parseReportedUpload(const QJsonObject& object) {
    // The reply is read twice: as an ordinary list page, and for the `commentBatch` that lies
    // beside it in the same object.
    auto page = parseListPage(object);
    if (!page) return std::nullopt;
    return ReportedUpload{std::move(*page), json::count(object["commentBatch"])};
}

}  // namespace

void checkIfReportExists(Owner owner, const ReportedObject& object, OnReply<ReportState> done) {
    using enum ReportState;
    // An answer that is neither of the two words becomes `Unknown`, so callers have a third case
    // to handle.
    creator::ask(std::move(owner), {"checkIfReportExists", {{"reportid", object.id}, {"type", object.kindName()}}},
                 reply::wordOr(Unknown, {{"Reported", Reported}, {"Not reported", NotReported}}), std::move(done));
}

void submitReport(Owner owner, const ReportedObject& object, const QString& reason, const QString& message,
                  std::function<void()> done) {
    const QJsonObject keys{
        {"reportid", object.id}, {"type", object.kindName()}, {"reason", reason}, {"message", message}};
    creator::send(std::move(owner), {"submitReport", keys}, std::move(done));
}

void getReports(Owner owner, const SceneProperties& query, PageRange range, OnReply<ReportPage> done) {
    // The filters come from `query`, but `nickname` is the player's own from `globals()`, and
    // `start` and `pop` come from `range`, not from any paging in `query`.
    const QJsonObject keys{{"searchString", query.searchString},
                           {"fetchNick", query.fetchNick},
                           {"fetchUdid", query.fetchUdid},
                           {"nickname", globals().nickname},
                           {"category", query.category},
                           {"platform", query.platform},
                           {"section", query.section},
                           {"version", query.version},
                           {"sort", query.sort},
                           {"start", range.start},
                           {"pop", range.pop}};
    creator::ask(std::move(owner), {"getReports", keys}, reply::object(parseReportPage), std::move(done));
}

void getReportedUpload(Owner owner, const ReportedObject& object, OnReply<ReportedUpload> done, OnFailure failed) {
    // The sort order goes along because `commentBatch` depends on it: how many comments must be
    // loaded to reach the reported one changes with their order.
    const QJsonObject keys{
        {"report_id", object.id}, {"type", object.kindName()}, {"commentsSort", nameOf(appdata().commentsSort)}};
    creator::ask(std::move(owner), {"get_specific_seed_for_reports", keys}, reply::object(parseReportedUpload),
                 std::move(done), std::move(failed));
}

void closeReport(const ReportRecord& report, Verdict verdict, const QString& message) {
    // `reportid` is the report's own number here, whereas `checkIfReportExists` and `submitReport`
    // send the reported object's number under the same key.
    const QJsonObject keys{{"reportid", report.id},
                           {"reporterNick", report.reporter.nickname},
                           {"reporterUdid", report.reporter.udid},
                           {"nickname", globals().nickname},
                           {"message", message}};
    // There is no owner and no callback, so the caller learns nothing of the outcome. Every
    // verdict other than `Resolved` sends the deletion.
    creator::send({verdict == Verdict::Resolved ? "mark_report_as_resolved" : "delete_report", keys});
}

}  // namespace tollundra::uploadpage::api
