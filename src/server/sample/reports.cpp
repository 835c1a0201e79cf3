// Work for the sample's moderators: open reports, and flagged uploads.
#include "server/model/reports.h"

#include "protocol/json.h"
#include "server/sample/sample.h"

namespace tollundra::server {
namespace {

constexpr int kReportCount = 68;
constexpr int kFlaggedCount = 64;
// Must equal kModerators in players.cpp, since players from this index on are taken as reporters.
constexpr int kModeratorCount = 2;
constexpr std::chrono::minutes kReportInterval{47};

// `count` of the rows' ids, at most, in no order.
std::vector<qint64> someIds(Sample& sample, const Sql& query, size_t count) {
    std::vector<qint64> ids;
    // The queries sort by id because the shuffle only repeats from run to run if it starts from
    // the same order.
    for (const Row& row : sample.context.db.rows(query)) ids.push_back(row.integer("id"));
    std::shuffle(ids.begin(), ids.end(), sample.dice);
    // Without the minimum, a short list would be padded with zeros, which are no ids.
    ids.resize(std::min(ids.size(), count));
    return ids;
}

}  // namespace

void addSampleReports(Sample& sample) {
    const Context& context = sample.context;
    const QJsonValue texts = sample.read("reports");
    const Sql publicUploads("SELECT id FROM uploads WHERE category NOT IN ('Private', 'Moderators') ORDER BY id");
    const auto uploads = someIds(sample, publicUploads, kReportCount);
    const auto comments = someIds(
        sample, "SELECT id FROM comments WHERE upload_id IS NOT NULL AND NOT warning ORDER BY id", kReportCount);

    for (int index = 0; index < kReportCount; ++index) {
        // Reports 0, 3, 6 and so on concern comments: 23 of the 68, leaving 45 for uploads.
        const bool isComment = index % 3 == 0;
        const std::vector<qint64>& ids = isComment ? comments : uploads;
        // With fewer ids than reports the list starts over, so an object can be reported
        // repeatedly. Both lists need at least one id. The type also serves as the key to the
        // complaints below.
        const Reported object{isComment ? "comment" : "upload", ids[index % ids.size()]};
        const QJsonArray complaints = texts[object.type].toArray();
        const QJsonValue complaint = complaints[index % complaints.size()];
        const User& reporter =
            sample.players[sample.between(kModeratorCount, static_cast<int>(sample.players.size()) - 1)];
        // The first report is 68 * 47 minutes old, a little over two days, and the last 47
        // minutes.
        fileReport(context.at(context.ago(kReportInterval * (kReportCount - index))), reporter, object,
                   complaint["reason"].toString(), complaint["message"].toString());
    }

    const QStringList notices = json::texts(texts["flagNotices"]);
    // A fresh shuffle, independent of the one above, so a flagged upload may also have an open
    // report.
    for (const qint64 id : someIds(sample, publicUploads, kFlaggedCount)) {
        context.db.run("UPDATE uploads SET flagged = 1, flag_notice = ? WHERE id = ?", sample.pick(notices), id);
    }
}

}  // namespace tollundra::server
