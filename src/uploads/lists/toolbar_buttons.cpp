/*
 * Fills a list's toolbar with section buttons and an upload button, and carries out the switch to
 * another section. Choosing a section is left to the caller's callback, which can use
 * switchSection() for it. The callbacks keep copies of the strings they need, because the lists
 * and buttons passed in are only references.
 */
#include "uploads/lists/toolbar_buttons.h"

#include "framework/hooks.h"
#include "framework/screen/screen.h"
#include "framework/widgets/button.h"
#include "platform/display/image.h"
#include "uploads/sections.h"

namespace tollundra::uploads {
namespace {

constexpr double kSectionWidth = 66;
constexpr double kSectionHeight = 30;
constexpr double kUploadSide = 40;

QString firstSortOf(const QString& category, const QString& section) {
    if (section == section::kWhatsHot) return "whatshot";
    return category::isDiscussion(category) ? "recent" : "new";
}

}  // namespace

void addSectionButtons(Toolbar& toolbar, const std::vector<SectionButton>& buttons, const QString& current,
                       const Callback<void(const QString&)>& onChoose) {
    const bool hasCurrent = std::ranges::count(buttons, current, &SectionButton::section) > 0;
    const double pitch = buttons.size() == 2 ? 62 : 64;
    // Centres the row on the screen: three buttons on a width of 320 stand at 96, 160 and 224.
    double x = (screenWidth() - pitch * static_cast<double>(buttons.size() - 1)) / 2;

    Group& layer = toolbar.contents();
    for (const SectionButton& button : buttons) {
        const At at = At::center(x, Toolbar::kYCenter);
        if (button.section != current) {
            layer.add<Button>(at, button.images, kSectionWidth, kSectionHeight, layer,
                              [onChoose, section = button.section] { onChoose(section); });
        }
        // Not an `else`: without a current section both branches run, and the pressed image covers
        // a button that still gets the touches, as the image has no listener. With a current
        // section, that one gets the image alone and so does not respond.
        if (button.section == current || !hasCurrent) {
            layer.add<Image>(at, button.images + "-pressed.png", kSectionWidth, kSectionHeight);
        }
        x += pitch;
    }
}

void switchSection(const SceneProperties& list, const QString& section) {
    // restore() is not given the version, so the update after it has to hand it on, together with
    // the sort that the new section starts with.
    creator::restore(list.page, list.platform, section, list.category);
    creator::update({.sort = firstSortOf(list.category, section), .version = list.version});
    leaveFor(list.page);
}

void addUploadButton(Toolbar& toolbar, const SceneProperties& list) {
    toolbar.contents().add<Button>(
        At::topRight(screenWidth() - 6, 21), "upload", kUploadSide, kUploadSide, toolbar,
        [category = list.category, platform = list.platform] { hooks().openUploadWindow(category, platform); });
}

}  // namespace tollundra::uploads
