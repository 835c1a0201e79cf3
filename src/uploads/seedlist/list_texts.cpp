/*
 * Picks the wording for a list from its category, section and platform. Both choices are chains of
 * tests in which the first match wins, so the order of the lines counts. For an empty list a pair
 * of texts is found first, and the search string then decides which of the two is shown.
 */
#include "uploads/seedlist/list_texts.h"

#include "uploads/sections.h"

namespace tollundra::uploads {
namespace {

struct EmptyTexts {
    QString plain;
    // Applies where only the plain text is given, as for Private or Stream.
    QString searched = "No uploads found";
};

// Moderators' lists are worded as threads too, though isDiscussion does not count them.
bool holdsThreads(const QString& name) { return category::isDiscussion(name) || name == category::kModerators; }

// For "seeds" this gives "No seeds uploaded yet" and "No seeds found".
EmptyTexts noneUploaded(const QString& things) { return {"No " + things + " uploaded yet", "No " + things + " found"}; }

EmptyTexts emptyTexts(const SceneProperties& list) {
    using namespace category;
    const QString& name = list.category;
    if (name == kSeeds || name == kCreations || name == kSkins) return noneUploaded(name.toLower());
    if (holdsThreads(name)) return noneUploaded("threads");
    if (name == kMySeeds) return {"You have not uploaded anything yet"};
    if (name == kUserSeeds) return {"User has not uploaded anything yet"};
    if (name == kPrivate) return {"Follow a user today to see their Private uploads"};
    if (name == kReports) return {"No reports made", "No reports found"};
    if (name == kStream) return {"No uploads by users you follow yet"};
    if (name == kHistory) return {"You have not viewed any uploads yet"};
    if (name == kFavorites) return {"No uploads favorited yet", "No favorites found"};
    // The flagged lists' category has no test above, so they get this far and are told by their
    // section.
    if (list.section == section::kFlaggedUploads) return {"No uploads flagged yet", "No flagged uploads found"};
    // The second text is spelled out because the default would otherwise answer a search with "No
    // uploads found".
    return {"No uploads posted yet", "No uploads posted yet"};
}

}  // namespace

QString loadingText(const SceneProperties& list) {
    using namespace category;
    if (list.category == kCreations) return "Fetching creations";
    // Stands before the tests of the section, so a forum's list speaks of threads whichever
    // section is open.
    if (holdsThreads(list.category)) return "Fetching threads";
    if (list.category == kPrivate || list.platform == kMySeeds || list.platform == kUserSeeds)
        return "Fetching uploads";
    if (list.category == kSkins) return "Fetching skins";
    if (list.section == section::kFlaggedUploads) return "Fetching flagged uploads";
    if (list.section == section::kStream) return "Fetching stream";
    if (list.section == section::kHistory) return "Fetching recently viewed";
    if (list.section == section::kFavorites) return "Fetching favorites";
    return "Fetching seeds";
}

QString emptyText(const SceneProperties& list) {
    const EmptyTexts texts = emptyTexts(list);
    return list.searchString.isEmpty() ? texts.plain : texts.searched;
}

}  // namespace tollundra::uploads
