/*
 * Builds a sheet from its content: a shade over the screen and, above it, a panel with a header
 * and rows. The panel is laid out from its own top downwards, each drawing step returning the
 * height at which the next begins, and the last of these decides where the panel sits. Presses
 * that close the sheet all go through closeOnPress(), which removes it, runs the row's action if
 * there is one, and then onClosed.
 */
#include "platform/desktop/system_sheet.h"

#include "platform/display/display.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/native/press.h"
#include "platform/native/system_colors.h"
#include "platform/time/tween.h"

namespace tollundra {
namespace {

constexpr double kMargin = 16;
constexpr double kRowHeight = 42;
constexpr double kCornerRadius = 12;
constexpr Millis kSlideTime = 240ms;
constexpr QColor kPaper(242, 242, 247);
constexpr QColor kDestructive(225, 50, 40);

class SystemSheet final : public Group {
public:
    explicit SystemSheet(SheetContent content) : content_(std::move(content)) {
        auto& shade = add<Rect>(screenRect(), black(110));
        closeOnPress(shade);
        blockInputBehind(shade);

        auto& panel = add<Group>();
        // The ground is as tall as the screen, so it runs past the lower edge and its bottom
        // corners stay out of sight. Blocking input here keeps a press beside the rows from
        // reaching the shade, which would close the sheet.
        blockInputBehind(panel.add<RoundedRect>(0, 0, screenWidth(), screenHeight(), kCornerRadius, kPaper));
        double bottom = drawHeader(panel);
        for (const SheetRow& row : content_.rows) bottom = drawRow(panel, row, bottom);

        // Leaves a margin below the last row: on a screen 568 high, a bottom of 200 puts the panel
        // at 352. The slide ends at this position, so it is set first.
        panel.setY(screenHeight() - bottom - kMargin);
        tweenFrom(panel, {.time = kSlideTime, .ease = Ease::OutCubic, .y = screenHeight()});
        tweenFrom(shade, {.time = kSlideTime, .alpha = 0.01});
    }

private:
    double drawHeader(Group& panel) {
        const double width = screenWidth();
        panel.add<Text>(At::center(width / 2, 26), content_.title, Font::bold(17), gray(20));
        panel.add<Text>(At::centerRight(width - kMargin, 26), "Done", Font::bold(16), kSystemBlue);
        // A transparent target, larger than the word, takes the press for "Done".
        closeOnPress(panel.add<Rect>(width - 80, 0, 80, 50, kTransparent));
        const auto& note = panel.add<Text>(At::topLeft(kMargin, 50), content_.note, Font::regular(13), gray(105),
                                           TextBox{.width = width - 2 * kMargin, .align = Align::Center});
        // Measured from the drawn note, so a note that wraps pushes the rows down.
        return note.bottom() + 14;
    }

    double drawRow(Group& panel, const SheetRow& row, double top) {
        const double middle = top + kRowHeight / 2;
        const Font font = Font::regular(16);
        // One unit short of the row's height, which leaves a line of paper between rows.
        auto& ground = panel.add<Rect>(0, top, screenWidth(), kRowHeight - 1, kWhite);
        if (row.action) closeOnPress(ground, row.action);

        // Destructive wins over the action's blue, and gray marks a row that cannot be pressed.
        const QColor color = row.isDestructive ? kDestructive : row.action ? kSystemBlue : gray(20);
        // Three margins: left, right and the gap before the detail. With a width of 320 and a
        // detail of 60, the label gets 212 and is shortened to fit.
        const double room = screenWidth() - 3 * kMargin - measureText(row.detail, font).width();
        panel.add<Text>(At::centerLeft(kMargin, middle), elideText(row.label, font, room), font, color);
        panel.add<Text>(At::centerRight(screenWidth() - kMargin, middle), row.detail, font, gray(125));
        return top + kRowHeight;
    }

    void closeOnPress(Rect& target, std::function<void()> action = {}) {
        // isRow is settled here, before the action is moved away below. The shade and "Done" come
        // without an action and so keep their fill while pressed.
        const auto showDown = [&target, isRow = action != nullptr](bool down) {
            if (isRow) target.setFill(down ? gray(220) : kWhite);
        };
        onPress(target, showDown, [this, action = std::move(action)] {
            remove();
            if (action) action();
            if (content_.onClosed) content_.onClosed();
        });
    }

    SheetContent content_;
};

}  // namespace

Scoped<Group> showSystemSheet(SheetContent content) {
    return display().systemLayer().add<SystemSheet>(std::move(content));
}

}  // namespace tollundra
