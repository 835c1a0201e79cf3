/*
 * Builds a dark backdrop and a stack of buttons, slides the stack in, and reports the chosen
 * button once it has slid out. showActionSheet() puts the sheet on the stage and calls open(). A
 * released button calls close() with its index, which removes the sheet and then runs the
 * listener. Both movements go through slideTo().
 */
#include "framework/action_sheet.h"

#include "core/transitions.h"
#include "framework/widgets/button.h"
#include "platform/display/shapes.h"

namespace tollundra {
namespace {

constexpr double kMargin = 9;
constexpr double kButtonHeight = 57;
constexpr double kCapWidth = 13;
constexpr double kLabelSize = 20;
constexpr Millis kSlideTime = 200ms;

// The number in the names of the skins: which of a button's corners are round.
enum class Shape { First = 1, Middle, Last, Alone };

// A group of three gives First, Middle, Last; a group of one gives Alone.
Shape shapeOf(bool isFirst, bool isLast) {
    if (isFirst) return isLast ? Shape::Alone : Shape::First;
    return isLast ? Shape::Last : Shape::Middle;
}

// Shape::First leads to "actionsheet-1-slice" and, for the pressed state,
// "actionsheet-1-over-slice". Renumbering the enum would ask for other pictures.
ButtonSheet skinOf(Shape shape) {
    const QString stem = "actionsheet-" + QString::number(static_cast<int>(shape));
    const auto slices = [](const QString& filename) {
        return SliceSheet{.filename = filename, .slices = 3, .width = kCapWidth, .height = kButtonHeight};
    };
    return {slices(stem + "-slice"), slices(stem + "-over-slice")};
}

double buttonWidth() { return screenWidth() - 2 * kMargin; }

class ActionSheet : public Group {
public:
    ActionSheet(const SheetGroups& groups, Callback<void(int)> listener)
        : listener_(std::move(listener)), back_(add<Rect>(screenRect(), black(102))), front_(add<Group>()) {
        back_.swallowTouches();
        addButtons(groups);
        front_.place(At::bottomCenter(screenWidth() / 2, screenHeight() - kMargin));
    }

    void open() {
        // The constructor has left the sheet at its resting place, so this must be read before the
        // sheet is moved out of sight.
        const double shownY = front_.y();
        back_.setAlpha(0);
        front_.setY(hiddenY());
        slideTo(shownY, 1, {});
    }

private:
    void addButtons(const SheetGroups& groups) {
        double top = 0;
        int index = 0;
        for (const auto& group : groups) {
            for (const SheetButton& button : group) {
                // Compares addresses, so two buttons with equal contents are still told apart.
                // This needs the loops to go by reference.
                const bool isLast = &button == &group.back();
                addButton(button, shapeOf(&button == &group.front(), isLast), index++).setY(top);
                top += kButtonHeight;
                if (!isLast) front_.add<Rect>(0, top, buttonWidth(), 1, gray(217));
                // Leaves room for the dividing line inside a group, or a gap after it. Groups of
                // two and one put their buttons at 0, 58 and 124.
                top += isLast ? kMargin : 1;
            }
        }
    }

    Button& addButton(const SheetButton& button, Shape shape, int index) {
        return front_.add<Button>(ButtonOptions{.sheet = skinOf(shape),
                                                .width = buttonWidth(),
                                                .height = kButtonHeight,
                                                .label = button.label,
                                                .font = {button.font, kLabelSize},
                                                .labelColor = button.color,
                                                .labelOverColor = button.color,
                                                .onRelease = {*this, [this, index] { close(index); }}});
    }

    void close(int index) {
        slideTo(hiddenY(), 0, {*this, [this, index] {
                                   remove();
                                   listener_(index);
                               }});
    }

    // Both tweens take the same time, and only the sheet's carries the callback. The touch blocker
    // keeps a second button from being chosen while the sheet moves.
    void slideTo(double y, double backAlpha, Callback<void()> onComplete) {
        transitions::to(back_, {.time = kSlideTime, .ease = Ease::OutExpo, .alpha = backAlpha});
        transitions::to(front_, {.time = kSlideTime, .ease = Ease::OutExpo, .y = y}, BlockTouch::Yes,
                        std::move(onComplete));
    }

    // A whole sheet height below the screen's edge, so that nothing shows even if y refers to the
    // sheet's lower edge.
    double hiddenY() const { return screenHeight() + front_.height(); }

    Callback<void(int)> listener_;
    // Members are initialised in this order, which adds the backdrop before the buttons.
    Rect& back_;
    Group& front_;
};

}  // namespace

void creator::showActionSheet(const SheetGroups& groups, Callback<void(int)> listener) {
    stage().add<ActionSheet>(groups, std::move(listener)).open();
}

}  // namespace tollundra
