// What the sample's players say under each other's uploads, and how they vote on it.
#include "server/model/comments.h"

#include "protocol/constants.h"
#include "protocol/share_code.h"
#include "server/sample/sample.h"

namespace tollundra::server {
namespace {

constexpr int kLongestUsualThread = 5;
constexpr int kCountedTo = 75;

// An entry is a remark, or a pair of a remark and the uploader's answer.
using Entries = std::vector<QJsonValue>;

// Plays one upload's conversation forward in time, with time_ starting at the upload's creation.
// It keeps references to the sample and the upload, so both must outlive it, and construction
// throws when the owner has no row.
class Thread {
public:
    Thread(Sample& sample, const Upload& upload)
        : sample_(sample),
          upload_(upload),
          owner_(findUserById(sample.context, upload.ownerId).value()),
          time_(sample.context.db.integer("SELECT created_at FROM uploads WHERE id = ?", upload.id)) {}

    void play(const Entries& entries) {
        // An entry takes at most one and a half pauses, so the thread ends before now. Three
        // entries on an upload 7000 seconds old: 7000 / 7 = 1000 a pause, at most 4500 in all. The
        // added 1 also keeps the divisor above zero for an empty list.
        const qint64 longestPause = (sample_.context.now - time_) / (2 * std::ssize(entries) + 1);
        for (const QJsonValue& entry : entries) {
            const User author = pickReader();
            time_ += sample_.between(0, static_cast<int>(longestPause));
            post(author, {upload_, withLinks(entry.isArray() ? entry[0].toString() : entry.toString())});
            if (!entry.isArray()) continue;
            time_ += longestPause / 2;
            post(owner_, {upload_, '@' + author.nickname + ", " + entry[1].toString(), author});
        }
    }

private:
    // Draws until it hits somebody other than the uploader, so it never returns unless the players
    // include another person.
    User pickReader() {
        while (true) {
            User player = sample_.pick(sample_.players);
            if (player.id != owner_.id) return player;
        }
    }

    QString withLinks(QString text) {
        // Tested first because the argument draws a reader even when there is nothing to replace.
        if (text.contains("<user>")) text.replace("<user>", QString(kUrlScheme) + '@' + pickReader().usertag);
        if (!text.contains("<upload>")) return text;
        const QString sibling = sample_.context.db.text(
            "SELECT CAST(id AS TEXT) FROM uploads WHERE category = ? AND id != ? ORDER BY score DESC, id",
            upload_.place.category, upload_.id);
        return text.replace("<upload>", shareLink(sibling));
    }

    void post(const User& author, const CommentDraft& draft) {
        // The comment is posted at time_, its votes at the sample's present. A voter may be drawn
        // twice, or be the comment's own author, but is never the uploader.
        const qint64 id = addComment(sample_.context.at(time_), author, draft);
        for (int votes = sample_.between(0, sample_.chance(20) ? 12 : 2); votes > 0; --votes) {
            voteOnComment(sample_.context, pickReader(), id, sample_.chance(88) ? 1 : -1);
        }
    }

    Sample& sample_;
    const Upload& upload_;
    User owner_;
    UnixTime time_;
};

Entries entriesOf(const QJsonValue& list) {
    const QJsonArray array = list.toArray();
    return {array.begin(), array.end()};
}

Entries chooseEntries(Sample& sample, const QJsonValue& texts, const Upload& upload, bool isLively) {
    // A thread written for the title wins, then the counting thread, then the section's remarks,
    // then those for elsewhere. The first two keep their order and length.
    if (const QJsonValue written = texts["threads"][upload.title]; written.isArray()) return entriesOf(written);
    Entries entries;
    if (upload.title == texts["countingThread"]) {
        for (int number = 2; number <= kCountedTo; ++number) entries.emplace_back(QString::number(number));
        return entries;
    }
    const QJsonValue ofSection = texts["sections"][upload.place.category];
    entries = entriesOf(ofSection.isArray() ? ofSection : texts["elsewhere"]);
    std::shuffle(entries.begin(), entries.end(), sample.dice);
    // Without the minimum, a draw of 5 from 2 entries would pad the list with null remarks.
    if (!isLively) entries.resize(std::min<size_t>(entries.size(), sample.between(0, kLongestUsualThread)));
    return entries;
}

}  // namespace

// The newest upload of each list, which a visitor opens first, gets everything that there is to say.
void addSampleComments(Sample& sample) {
    const QJsonValue texts = sample.read("comments");
    QHash<QString, qint64> newest;
    const auto listOf = [](const Upload& upload) { return upload.place.category + '/' + upload.place.platform; };
    // Later uploads overwrite earlier ones, so this relies on the list running from oldest to
    // newest, and has to finish before the loop below compares ids.
    for (const Upload& upload : sample.uploads) newest[listOf(upload)] = upload.id;

    for (const Upload& upload : sample.uploads) {
        // Not every player may see these two sections, yet a thread picks its readers from all the
        // players.
        if (upload.place.category == kPrivateSection || upload.place.category == kModeratorsSection) continue;
        Thread(sample, upload).play(chooseEntries(sample, texts, upload, newest[listOf(upload)] == upload.id));
        if (upload.title == texts["heatedThread"]) {
            addComment(sample.context, sample.players.front(),
                       {.under = upload, .message = texts["warning"].toString(), .isWarning = true});
        }
    }
}

}  // namespace tollundra::server
