/*
 * Brings in the pictures that appInfo() lists, so the settings must be there first. Downloads all
 * run through fetch(), which announces each file that arrives. Companion icons and section
 * backgrounds are requested on every call, section and platform icons only while their files are
 * missing or empty. prepareSection() also serves the moderators' section, which joins the list
 * later.
 */
#include "app/start/site_pictures.h"

#include "app/start/housekeeping.h"
#include "core/core.h"
#include "core/edition.h"
#include "core/section_files.h"
#include "platform/net/http.h"
#include "platform/time/timers.h"
#include "protocol/escaping.h"

namespace tollundra {
namespace {

// The download is tied to the Core's lifetime, not to a screen's. A failed one raises no event.
void fetch(const QString& url, const File& file) {
    download(Core::current().lifetime, url, file, [file](bool succeeded) {
        if (succeeded) creator::dispatchEvent(gotImage(file));
    });
}

void fetchIcon(const QString& folder, const QString& name, const File& file) {
    // An empty file counts as missing, so it is fetched again.
    if (file.size() > 0) return;
    // The time makes each address new, so that no cache answers with an old icon.
    fetch(creator::getSite() + "icons/" + folder + urlEscape(name) + "?t=" + QString::number(unixTime()), file);
}

// Seeds are marked as seen for each platform, everything else for the whole section.
void prepareSection(const Section& section) {
    const bool isSeeds = section.name == "Seeds";
    for (const QString& platform : section.platforms) {
        // The platform "All" shares one picture, all-selected.png, whatever the section; others
        // combine the keys of section and platform.
        const QString name = platform == "All" ? "all" : fileKey(section.name) + '_' + fileKey(platform);
        fetchIcon("platforms/", name + "-selected.png", platformIconFile(section.name, platform));
        if (!isSeeds) continue;
        createIfMissing(seenListFile(platform));
        // A badge that is already stored must not be reset to "".
        if (!appdata().featuredBadge.contains(platform)) appdata().featuredBadge.insert(platform, "");
    }
    fetchIcon("sections/", fileKey(section.name) + ".png", sectionIconFile(section.name));
    if (!isSeeds) createIfMissing(seenListFile(section.name));
}

}  // namespace

void fetchCompanionIcons() {
    // Removing the old icons first also clears those of apps and games no longer listed.
    for (const File& file : filesIn(Folder::Temporary)) {
        const QString& name = file.name();
        if (name.contains(".png") && (name.startsWith("otherApps-") || name.startsWith("miniGames-"))) file.remove();
    }
    for (const CompanionApp& app : appInfo().otherApps) fetch(app.img, app.icon);
    for (const MiniGame& game : appInfo().miniGames) fetch(game.img, game.icon);
}

void fetchSectionBackgrounds() {
    for (const Section& section : appInfo().appSections) {
        if (!section.custombg) continue;
        fetch(creator::getSite() + "tollundra/custombgs/" + fileKey(section.name) + ".jpg",
              sectionBackgroundFile(section.name));
    }
}

void prepareSections() {
    for (const Section& section : appInfo().appSections) prepareSection(section);
}

void addModeratorsSection() {
    // The order matters: only a moderator gets the section added, and only a section just added is
    // prepared. It is expected at the end of the list.
    if (globals().moderator && appInfo().addModeratorsSection()) prepareSection(appInfo().appSections.back());
}

}  // namespace tollundra
