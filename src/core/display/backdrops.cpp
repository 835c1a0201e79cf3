/*
 * Lays full-screen pictures and blurred stills into a parent group, choosing the picture by the
 * section that is current at the time of the call.
 */
#include "core/display/backdrops.h"

#include "core/app_info.h"
#include "core/globals.h"
#include "core/navigation.h"
#include "core/section_files.h"
#include "platform/display/capture.h"

namespace tollundra::creator {
namespace {

File currentBackground() {
    const Section* section = appInfo().section(getSceneProperties().category);
    if (section && section->custombg) {
        File own = sectionBackgroundFile(section->name);
        // Checked on the file itself: until it holds a picture, the app's background is used.
        if (isPicture(own)) return own;
    }
    return globals().bgPath;
}

}  // namespace

Group& makeBlurryBg(Group& parent) { return makeBlurryBg(parent, globals().bgPath); }

Group& makeBlurryBg(Group& parent, const File& picture) {
    auto& background = parent.add<Group>();
    // Only the app's own background gives way to the section's; another picture is shown as given.
    background.add<Image>(At::topLeft(0, 0), picture == globals().bgPath ? currentBackground() : picture, screenWidth(),
                          screenHeight());
    return background;
}

Image& blurGroup(Group& parent, const DisplayObject& group, double sigma) {
    // A list's rows reach far beyond the screen; only what can be seen is worth blurring.
    const QRectF seen = group.screenBounds().intersected(screenRect());
    // The visible part is mapped back from the screen to the coordinates of the group's parent, or
    // left as it is when there is no parent.
    const QTransform toScreen = group.parent() ? group.parent()->screenTransform() : QTransform();
    const QImage still = blurred(capture(group, toScreen.inverted().mapRect(seen)), sigma);
    // Only the centre is converted. The size stays in screen units, which fits a parent that is
    // not scaled.
    const QPointF center = parent.fromScreen(seen.center());
    return parent.add<Image>(At::center(center.x(), center.y()), still, seen.width(), seen.height());
}

}  // namespace tollundra::creator
