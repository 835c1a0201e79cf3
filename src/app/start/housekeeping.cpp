/*
 * Clears stale pictures, carries old settings files over into appdata() and creates documents that
 * have to exist. The carrying over takes two calls: adoptOldSettings() reads the files and returns
 * those it found, and saveAdoptedSettings() needs that list to delete them once the data is saved.
 */
#include "app/start/housekeeping.h"

#include <QRegularExpression>

#include "core/app_data.h"

namespace tollundra {
namespace {

// Masks, section backgrounds and the icons of the current version stay.
constexpr char kStaleInTemporary[] =
    R"(^(download-|alert-|platformIcon-|sectionIcon-|iconsPlatforms-|iconsSections-))"
    R"(|^(banner-|uploads-|servers-|pp-|iconForMods|wt-|custombg-|\d).*\.png)"
    R"(|^(ytvidthumbnail-|pp-|uploads-|updates-|upotd-|Trivia|snapshot|twitterimages-|\d).*\.jpg)";
constexpr char kStaleInDocuments[] = R"(^(?!custombg).*\.(jpg|png))";

// The pattern may match anywhere in a name, so one meant for the beginning needs its own ^.
void removeMatching(Folder folder, const QString& pattern) {
    const QRegularExpression stale(pattern);
    for (const File& file : filesIn(folder)) {
        if (stale.match(file.name()).hasMatch()) file.remove();
    }
}

std::optional<QString> readDocument(const QString& name, std::vector<File>& found) {
    const File file = File::documents(name);
    const auto bytes = file.read();
    if (!bytes) return std::nullopt;
    // Only a file that was read is listed, so one that could not be read is never deleted as
    // adopted. An empty file is listed too, and gives "".
    found.push_back(file);
    return QString::fromUtf8(*bytes).trimmed();
}

}  // namespace

void clearOldFiles() {
    removeMatching(Folder::Temporary, kStaleInTemporary);
    removeMatching(Folder::Documents, kStaleInDocuments);
    File::documents("history.txt").remove();
    File::documents("snapshots.txt").remove();
}

std::vector<File> adoptOldSettings() {
    std::vector<File> found;
    const auto alerts = readDocument("alerts.txt", found);
    const auto hasRated = readDocument("hasRated.txt", found);
    const auto tutorials = readDocument("tutorials.txt", found);

    AppData& data = appdata();
    if (alerts) data.alerts = *alerts;
    data.hasRated = hasRated.value_or(data.hasRated);
    // Lines add to the tutorials already there, and blank ones are skipped: "a\n\nb" adds a and b.
    for (const QString& line : tutorials.value_or("").split('\n', Qt::SkipEmptyParts))
        data.tutorials.insert(line.trimmed());
    return found;
}

void saveAdoptedSettings(const std::vector<File>& adopted) {
    if (adopted.empty() || !creator::updateAppData()) return;
    for (const File& file : adopted) file.remove();
}

void createMissingDocuments() {
    createIfMissing(File::documents("avatars.bin"));
    createIfMissing(File::documents("videos.txt"));
}

void createIfMissing(const File& file) {
    // A file that exists keeps its content; a missing one starts out empty.
    if (!file.exists()) file.write({});
}

}  // namespace tollundra
