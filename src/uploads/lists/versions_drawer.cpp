/*
 * A drawer that rests behind the platform tabs with its tab showing, and is pulled up to choose a
 * game version. Touches may start on the tab, on a version or on the scrolling panel; a vertical
 * pull on any of them ends in beginDrag(), which gives the drawer the touch focus. From then on
 * handleTouch() moves it through dragTo(), and release() slides it to one of its two ends.
 * Choosing a version updates the navigation state and reloads the list screen.
 */
#include "uploads/lists/versions_drawer.h"

#include <cmath>

#include "core/app_info.h"
#include "core/globals.h"
#include "framework/bars/platform_tabs.h"
#include "framework/screen/screen.h"
#include "framework/widgets/hand_over.h"
#include "platform/display/image.h"
#include "platform/display/text.h"

namespace tollundra::uploads {
namespace {

constexpr double kTabWidth = 84;
constexpr double kTabHeight = 39;
constexpr double kPanelHeight = 90;
constexpr double kFootTop = kTabHeight + kPanelHeight - 0.5;
// 13.5, the distance beyond which a released pull turns the drawer over to its other end.
constexpr double kTurningPull = 0.15 * kPanelHeight;
constexpr double kBumpHeight = 16;

constexpr int kChoicesPerColumn = 3;
constexpr double kChoicePitch = 30;
constexpr int kMostCenteredVersions = 9;
constexpr double kChoicesMargin = 20;

double restY() { return screenHeight() - PlatformTabs::kHeight - kTabHeight; }
double openY() { return restY() - (kPanelHeight - 0.5); }

// The mask is as large as the screen and moves against the drawer, so that its lower edge stays at the tabs.
double maskCenterAt(double y) { return restY() + kTabHeight - screenHeight() / 2 - y; }

Tween slideTo(double y, Millis time = 300ms, Ease ease = Ease::OutExpo) {
    // Position and mask share one tween, because the mask's edge stays at the tabs only while both
    // move in step.
    return {.time = time, .ease = ease, .y = y, .maskY = maskCenterAt(y)};
}

ScrollViewOptions panelOptions() {
    return {.top = kTabHeight,
            .height = kPanelHeight,
            .bgColor = globals().UIDefaultColor,
            .rightPadding = kChoicesMargin,
            .verticalScrollDisabled = true,
            .alwaysScrollable = true,
            .hideScrollBar = true};
}

}  // namespace

VersionsDrawer::VersionsDrawer(const QString& platform, VersionsOptions options)
    : options_(options),
      panel_(add<ScrollView>(panelOptions())),
      footLine_(add<Rect>(At::topLeft(0, kFootTop), screenWidth(), 1, globals().UIDefaultColor)) {
    const SceneProperties state = creator::getSceneProperties();
    addTab(state.version);
    addChoices(appInfo().versionsOf(state.category, platform), state.version);

    setMask(Mask::rectangle(screenRect().size()));
    setHitTestMasked(false);
    // Used instead of setY() because it also places the mask and hides the foot line.
    dragTo(restY());

    panel_.onScroll(*this, [this](const ScrollEvent& event) { followPanel(event); });
    onTouch(*this, [this](const Touch& touch) {
        handleTouch(touch);
        return true;
    });
}

void VersionsDrawer::addTab(const QString& version) {
    const double middle =
        add<Image>(At::topRight(screenWidth(), 0), "versions_top.png", kTabWidth, kTabHeight).centerX();
    add<Text>(At::bottomCenter(middle, kTabHeight - 4), version == "All" ? "Versions" : version, Font::bold(13))
        .shrinkToFit(kTabWidth - 8);
    add<Rect>(At::center(middle, kTabHeight - 2), kTabWidth - 19, 0.5, white(50));
}

void VersionsDrawer::addChoices(const QStringList& versions, const QString& current) {
    auto& block = panel_.content().add<Group>();
    for (int index = 0; const QString& version : QStringList("All") + versions)
        addChoice(block, index++, version, version == current);

    const double y = kPanelHeight / 2 - 5;
    // "All" is not counted here, so nine versions make ten entries in four columns and are still
    // centred. A longer block starts at the left margin, from where it can be scrolled.
    block.place(versions.size() <= kMostCenteredVersions ? At::center(screenWidth() / 2, y)
                                                         : At::centerLeft(kChoicesMargin, y));
}

void VersionsDrawer::addChoice(Group& block, int index, const QString& version, bool isCurrent) {
    // Fills column by column: index 4 is the second entry of the second column.
    const auto [column, row] = std::div(index, kChoicesPerColumn);
    const QColor color = isCurrent ? kWhite : gray(150);
    auto& label = block.add<Text>(At::centerLeft(column * screenWidth() / 3.3, row * kChoicePitch), version,
                                  Font::light(13), color);

    // The label keeps the touch until it proves to be a pull or a scroll. A vertical move goes to
    // the drawer and a horizontal one to the panel, and since the label then no longer has the
    // focus, the end of that touch does not choose the version.
    label.onTouch(label, [this, &label, version, color](const Touch& touch) {
        if (touch.began()) {
            label.setColor(kWhite);
            label.takeTouchFocus();
        } else if (!label.hasTouchFocus()) {
            return true;
        } else if (touch.isOver()) {
            choose(version);
        } else if (HandOver::vertical().isDue(touch)) {
            // Put back now, as the rest of this touch goes to the drawer.
            label.setColor(color);
            beginDrag();
        } else if (handToList(label, touch, HandOver::horizontal())) {
            label.setColor(color);
        }
        return true;
    });
}

void VersionsDrawer::choose(const QString& version) const {
    creator::update({.listPos = kTopPadding, .pop = 50, .start = 0, .version = version});
    // Otherwise the list could replay a stored page that was fetched for another version.
    if (options_.pageTable) creator::remove({Key::PageTable});
    leaveFor(screens::kSeedList);
}

void VersionsDrawer::followPanel(const ScrollEvent& event) {
    if (event.type == ScrollEvent::Type::Press) isPanelLocked_ = false;
    if (event.type != ScrollEvent::Type::Moved || isPanelLocked_) return;
    // Once a touch has moved sideways it stays with the panel until the next press, so a scroll
    // that drifts up or down does not pull the drawer along.
    isPanelLocked_ = HandOver::horizontal(2).isDue(event.touch);
    if (HandOver::vertical(2).isDue(event.touch)) beginDrag();
}

void VersionsDrawer::beginDrag() {
    // A drawer caught on its way counts as being at the end it is nearer to, so that it cannot be left half open.
    slide_.cancel();
    // With the rest position at 400 the dividing line is 355: caught at 360 the drawer counts as
    // closed, at 350 as open.
    dragStart_ = y() > restY() - kPanelHeight / 2 ? restY() : openY();
    takeTouchFocus();
}

void VersionsDrawer::handleTouch(const Touch& touch) {
    // Measured from where the finger first went down, even if a label or the panel had the touch
    // before. It relies on the dragStart_ that beginDrag() has set.
    const double wanted = dragStart_ + (touch.y - touch.yStart);
    if (touch.began()) {
        beginDrag();
    } else if (hasTouchFocus()) {
        // Whatever is neither a beginning nor a move ends the drag, so an interrupted touch also
        // sends the drawer to one of its ends.
        touch.moved() ? dragTo(wanted) : release(wanted);
    }
}

// Beyond either end the drawer follows only by the square root, and the foot line fills the gap under it.
void VersionsDrawer::dragTo(double wanted) {
    // At most one of the two is above zero. A pull 16 beyond the open end lifts the drawer by 4,
    // and the foot line grows to 4 to match.
    const double above = std::sqrt(std::max(openY() - wanted, 0.0));
    const double below = std::sqrt(std::max(wanted - restY(), 0.0));
    setY(std::clamp(wanted, openY(), restY()) - above + below);
    setMaskPosition({screenWidth() / 2, maskCenterAt(y())});
    footLine_.setVisible(above > 0);
    footLine_.setHeight(std::max(above, 1.0));
}

void VersionsDrawer::release(double wanted) {
    releaseTouchFocus();
    // Exact equality means a touch that ended at the height where it began, on a closed drawer: a
    // tap and not a pull.
    if (wanted == restY() && dragStart_ == restY()) return bump();
    // With rest at 400 and open at 310.5, a closed drawer opens when let go above 386.5, and an
    // open one stays open down to 324.
    const bool opens = dragStart_ == restY() ? wanted < restY() - kTurningPull : wanted <= openY() + kTurningPull;
    slide_ = transitions::to(*this, slideTo(opens ? openY() : restY()));
}

// Hints that the tab is to be pulled.
void VersionsDrawer::bump() {
    // Neither tween is kept in slide_, where beginDrag() could cancel it, so touches are blocked
    // while they run. The fall starts when the rise has ended.
    const auto fall = [this] { transitions::to(*this, slideTo(restY(), 50ms, Ease::InQuad), BlockTouch::Yes); };
    transitions::to(*this, slideTo(restY() - kBumpHeight, 75ms, Ease::OutQuad), BlockTouch::Yes, {*this, fall});
}

}  // namespace tollundra::uploads
