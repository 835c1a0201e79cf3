/*
 * Derives an upload list's title, buttons, sort choices and tabs from the navigation state passed
 * in. Nothing is stored, so callers may ask at any time and in any order. A user's own lists are
 * told by their section, the flagged ones by their category.
 */
#include "uploads/seedlist/list_kind.h"

#include "uploads/sections.h"

namespace tollundra::uploads {
namespace {

bool isOneOf(const QString& name, const QStringList& names) { return names.contains(name); }

bool isUsersOwnList(const SceneProperties& list) {
    return isOneOf(list.section, {section::kMySeeds, section::kUserSeeds, section::kFavorites, section::kHistory});
}

bool isFlaggedList(const SceneProperties& list) { return list.category == category::kFlaggedContents; }

}  // namespace

QString titleOf(const SceneProperties& list) { return isFlaggedList(list) ? QString() : list.pageLabel; }

std::vector<SectionButton> sectionButtonsOf(const SceneProperties& list) {
    if (isFlaggedList(list)) return {{section::kFlaggedUploads}, {section::kFlaggedUsers}};
    // A labelled list shows its title instead of buttons. The flagged lists must be dealt with
    // before this test, as they keep their buttons even with a label.
    if (!list.pageLabel.isEmpty() || isUsersOwnList(list)) return {};

    // Seeds of any other platform fall through to the last line and so get no button for the
    // featured ones.
    if (list.category == category::kSeeds && isOneOf(list.platform, {"PC", "iOS", "Console"})) {
        return {{section::kAll}, {section::kFeatured}, {section::kWhatsHot}};
    }
    if (category::isDiscussion(list.category)) return {{section::kAll}, {section::kWhatsHot, "hottopics"}};
    return {{section::kAll}, {section::kWhatsHot}};
}

QStringList sortChoicesOf(const SceneProperties& list) {
    if (isOneOf(list.section, {section::kHistory, section::kWhatsHot})) return {};
    return {category::isDiscussion(list.category) ? "Recent" : "New", "Ratings", "Favorited"};
}

bool hasPlatformTabs(const SceneProperties& list) {
    return !isUsersOwnList(list) && !isFlaggedList(list) && list.section != section::kStream;
}

bool hasUploadButton(const SceneProperties& list) {
    return !isUsersOwnList(list) && list.section != section::kFlaggedUploads;
}

}  // namespace tollundra::uploads
