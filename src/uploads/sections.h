// The values of the navigation state's `category` and `section` by which the upload lists differ.
#pragma once

#include <QString>

namespace tollundra::uploads {

namespace category {

inline const QString kSeeds = QStringLiteral("Seeds");
inline const QString kServers = QStringLiteral("Servers");
inline const QString kSkins = QStringLiteral("Skins");
inline const QString kCreations = QStringLiteral("Creations");
inline const QString kForum = QStringLiteral("Forum");
inline const QString kOffTopic = QStringLiteral("Off topic");
inline const QString kPrivate = QStringLiteral("Private");
inline const QString kModerators = QStringLiteral("Moderators");
inline const QString kReport = QStringLiteral("Report");
inline const QString kVideos = QStringLiteral("Videos");

// The labels of lists that are no part of the content tree.
inline const QString kMySeeds = QStringLiteral("My seeds");
inline const QString kUserSeeds = QStringLiteral("User seeds");
inline const QString kFavorites = QStringLiteral("Favorites");
inline const QString kHistory = QStringLiteral("History");
inline const QString kStream = QStringLiteral("Stream");
inline const QString kReports = QStringLiteral("Reports");
// Marks the flagged uploads and the flagged users alike; which of the two is meant is told by the
// section.
inline const QString kFlaggedContents = QStringLiteral("Flagged contents");

// The match is exact, so "forum" would not count. Moderators is left out on purpose of the
// callers: list_texts adds it for its wording, while the section buttons and sort choices treat it
// as an ordinary category.
inline bool isDiscussion(const QString& name) { return name == kForum || name == kOffTopic; }

}  // namespace category

namespace section {

// Where a section shares its constant's name with a category, the values differ, as "myseeds" and
// "My seeds" do. Taking one for the other compiles, but the comparison then never matches.
inline const QString kAll = QStringLiteral("all");
inline const QString kFeatured = QStringLiteral("featured");
// Discussions have this section too, though their button is given "hottopics" along with it. Lists
// in this section offer no sort choices.
inline const QString kWhatsHot = QStringLiteral("whatshot");
inline const QString kMySeeds = QStringLiteral("myseeds");
inline const QString kUserSeeds = QStringLiteral("userseeds");
inline const QString kFavorites = QStringLiteral("favorites");
inline const QString kHistory = QStringLiteral("history");
inline const QString kStream = QStringLiteral("stream");
inline const QString kFlaggedUploads = QStringLiteral("flaggeduploads");
inline const QString kFlaggedUsers = QStringLiteral("flaggedusers");

}  // namespace section
}  // namespace tollundra::uploads
