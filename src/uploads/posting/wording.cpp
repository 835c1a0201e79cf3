/*
 * Supplies the labels, placeholders and sentence parts that suit a category. wordingOf matches the
 * name against the four categories with wording of their own and passes any other to
 * threadWording. Fields that a branch leaves out keep the defaults declared in Wording, which are
 * written for a thread. The closing message is put together by thanks from a few phrases.
 */
#include "uploads/posting/wording.h"

#include "uploads/sections.h"

namespace tollundra::uploads {
namespace {

// For seeds this gives "Thank you for uploading the seed", then "Once it has been approved it will
// show up in the list", and at the end "your seed" in place of "the seed". The noun is used twice,
// so it must read well after both "the" and the article. The arguments are filled in together, so
// a percent sign and digit inside one of them would not be replaced in turn.
QString thanks(const QString& deed, const QString& condition, const QString& place, const QString& noun,
               const QString& article = "the") {
    return QString(
               "Thank you for %1.\n\nOnce %2 it will show up in the %3, you can turn on the 'upload approved' "
               "notification setting to be notified directly when the %4 is available. In the meantime you can find "
               "%5 %4 under 'My uploads' in your profile.")
        .arg(deed, condition, place, noun, article);
}

// Only the message of thanks is set here. Discussions, moderators' posts and posts to followers
// are called threads in it, and whatever else arrives is called an upload.
Wording threadWording(const QString& name) {
    const bool isThread = category::isDiscussion(name) || name == category::kModerators || name == category::kPrivate;
    return {.thanks = isThread
                          ? thanks("creating the thread", "it has been processed", "lists", "thread")
                          : thanks("uploading", "your upload has been processed", "appropriate section", "upload")};
}

}  // namespace

Wording wordingOf(const QString& categoryName) {
    // Shared by the four categories below; the wording for threads speaks of being processed
    // instead.
    const QString approved = "it has been approved";
    if (categoryName == category::kSeeds) {
        // Designated initialisers must follow the order in which Wording declares its fields, so a
        // field moved there has to be moved in each of these lists.
        return {.titleLabel = "Seed:",
                .titlePlaceholder = "Enter seed id",
                .descriptionLabel = "Description:",
                .descriptionPlaceholder =
                    "Tell us a little about the seed. If you can, please provide coordinates to "
                    "sights found in the seed.",
                .noun = "seed",
                .missingTitle = "seed",
                .titleField = "seed id",
                .longTitle = "Seed",
                .overlayNoun = "seed",
                .thanks = thanks("uploading the seed", approved, "list", "seed", "your")};
    }
    if (categoryName == category::kCreations) {
        return {.titleLabel = "Title:",
                .titlePlaceholder = "Enter creation name",
                .descriptionLabel = "Description:",
                .descriptionPlaceholder = "Write a little about the creation.",
                .noun = "creation",
                .missingTitle = "creation id",
                .titleField = "creation name",
                .longTitle = "Creation name",
                .overlayNoun = "creation",
                .thanks = thanks("uploading the creation", approved, "lists", "creation")};
    }
    if (categoryName == category::kSkins) {
        // No description texts are given, so a skin keeps the label "Message:" and an empty
        // placeholder.
        return {.titleLabel = "Skin name:",
                .titlePlaceholder = "Enter skin name",
                .noun = "skin",
                .missingTitle = "skin name",
                .titleField = "skin name",
                .longTitle = "Skin name",
                .overlayNoun = "skin",
                .thanks = thanks("uploading the skin", approved, "skins lists", "skin")};
    }
    if (categoryName == category::kServers) {
        return {.titleLabel = "IP:",
                .titlePlaceholder = "Enter server IP",
                .descriptionLabel = "Description:",
                .descriptionPlaceholder = "Write a little about the server.",
                .noun = "server",
                .missingTitle = "IP",
                .titleField = "server IP",
                .longTitle = "IP",
                .overlayNoun = "server",
                .thanks = thanks("posting the server", approved, "servers lists", "server")};
    }
    // An unknown name is no error: it gets the default texts and the thanks for an upload.
    return threadWording(categoryName);
}

}  // namespace tollundra::uploads
