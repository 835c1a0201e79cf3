/*
 * Lists the possible platforms as menu rows and puts a check mark on the stored one. A choice is
 * written to the running app's globals and to the saved app data, and then the marks are set
 * again. The screen stays open meanwhile.
 */
#include "uploads/default_platform_screen.h"

#include "core/app_data.h"
#include "core/globals.h"
#include "core/text/platform_label.h"
#include "framework/lists/settings_rows.h"

namespace tollundra::uploads {
namespace {

const RowIcon kCheckMark{"checkMark.png", {18, 18}};

constexpr RowLook lookOf(bool isLast) {
    return {.ground = gray(245),
            .separator = isLast ? kTransparent : gray(200),
            .separatorLeft = 20,
            .font = Font::light(14),
            .textColor = gray(80),
            .rightMargin = 10};
}

}  // namespace

DefaultPlatformScreen::DefaultPlatformScreen()
    : FramedScreen(screens::kChangeDefaultSeedSection, {.title = "Select default seed section"}), list_(addTable()) {
    for (const QString platform : kPossibleDefaultSections) {
        list_.insertRow<MenuRow>(
            MenuItem{.label = platformLabel(platform),
                     .isAvailable = {*this, [platform] { return platform != globals().defaultPlatform; }},
                     .onChosen = {*this, [this, platform] { choose(platform); }}},
            lookOf(platform == kPossibleDefaultSections.back()));
    }
    markStoredPlatform();
}

void DefaultPlatformScreen::choose(const QString& platform) {
    // Both must change together: the rows' availability reads the globals, the check mark reads
    // the app data.
    appdata().defaultPlatform = globals().defaultPlatform = platform;
    creator::updateAppData();
    markStoredPlatform();
}

void DefaultPlatformScreen::markStoredPlatform() const {
    for (MenuRow* row : list_.rowsOf<MenuRow>()) {
        // The row's index picks its section, so the constructor must insert exactly one row per
        // section, in the same order.
        const bool isStored = appdata().defaultPlatform == QString(kPossibleDefaultSections.at(row->index()));
        row->setAccessory(isStored ? std::optional(kCheckMark) : std::nullopt);
    }
}

}  // namespace tollundra::uploads
