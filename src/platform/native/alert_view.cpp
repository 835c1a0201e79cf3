/*
 * Lays out an alert as one card, from the top down: words, then a spinner if there are no buttons,
 * then the buttons. Each stage starts at the lower edge the one before it reached, and the final
 * edge gives the card its height. A press or a key ends in click(), which closes the view and
 * reports the button to the callback.
 */
#include "platform/native/alert_view.h"

#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/native/press.h"
#include "platform/native/spinner.h"
#include "platform/native/system_colors.h"
#include "platform/time/tween.h"

namespace tollundra {
namespace {

constexpr double kWidth = 270;
constexpr double kPadding = 18;
constexpr double kButtonHeight = 44;
constexpr double kHairline = 0.5;
constexpr double kScreenMargin = 50;
constexpr QColor kCardColor{246, 246, 248};
constexpr QColor kRuleColor{200, 200, 205};
constexpr Font kButtonFont = Font::regular(17);

// Case, commas and exclamation marks don't count: "No, thanks!" is compared as "no thanks".
bool isCancelling(const QString& label) {
    static const QStringList kLabels{"cancel",    "close", "later",     "maybe next time",
                                     "nevermind", "no",    "no thanks", "nope"};
    return kLabels.contains(label.toLower().remove(',').remove('!'));
}

// Each label must fit half the card less one padding, 270 / 2 - 18 = 117 units; otherwise the
// buttons are stacked.
bool fitSideBySide(const QStringList& buttons) {
    return buttons.size() == 2 && std::ranges::all_of(buttons, [](const QString& label) {
               return measureText(label, kButtonFont).width() <= kWidth / 2 - kPadding;
           });
}

// Shows `height` units of the words; the finger or the wheel brings up the rest.
void makeScrollable(Group& window, Group& words, double height) {
    window.clipTo({0, 0, kWidth, height});
    // Words 500 high in a window of 300 may move between y = -200 and 0. The words must be taller
    // than the window, or the clamp's bounds would be the wrong way round.
    const auto scrollBy = [&words, lowest = height - words.height()](double dy) {
        words.setY(std::clamp(words.y() + dy, lowest, 0.0));
        return true;
    };
    window.onWheel(window, [scrollBy](const Wheel& wheel) { return scrollBy(wheel.dy); });
    // lastY is updated at every event, the first included, so the difference taken at Began means
    // nothing and is not used; from then on it is the step since the previous event.
    window.onTouch(window, [&window, scrollBy, lastY = 0.0](const Touch& touch) mutable {
        if (touch.began()) window.takeTouchFocus();
        const double dy = touch.y - std::exchange(lastY, touch.y);
        return touch.moved() && window.hasTouchFocus() ? scrollBy(dy) : true;
    });
}

}  // namespace

AlertView::AlertView(Alert alert, Callback<void(AlertEvent)> onClosed)
    : alert_(std::move(alert)), onClosed_(std::move(onClosed)) {
    blockInputBehind(*this);
    add<Rect>(screenRect(), black(102));

    auto& card = add<Group>();
    // Added first to lie behind the rest, with no height yet, since that is known only once words
    // and buttons are laid out.
    auto& ground = card.add<RoundedRect>(kWidth, 0, 14, kCardColor);
    double bottom = drawWords(card, kPadding) + kPadding;
    if (alert_.buttons.isEmpty()) {
        bottom = card.add<SystemSpinner>(At::topCenter(kWidth / 2, bottom - 4), 28, gray(70)).bottom() + kPadding;
    }
    bottom = drawButtons(card, bottom);
    ground.setHeight(bottom);
    ground.place(At::topLeft(0, 0));

    // Laid about the card's origin, so that it pops from its middle.
    for (const auto& child : card.children()) child->moveBy(-kWidth / 2, -bottom / 2);
    card.moveTo(screenWidth() / 2, screenHeight() / 2);
    tweenFrom(card, {.time = 160ms, .ease = Ease::OutCubic, .xScale = 1.1, .yScale = 1.1});
}

double AlertView::drawWords(Group& card, double top) {
    auto& window = card.add<Group>();
    window.setY(top);
    auto& words = window.add<Group>();
    const auto write = [&words](const QString& text, Font font, QColor color) {
        if (text.trimmed().isEmpty()) return;
        // A blank title is skipped and leaves no gap: the message then starts at 0 instead of 5
        // units below.
        const double y = words.children().empty() ? 0 : words.height() + 5;
        words.add<Text>(At::topCenter(kWidth / 2, y), text, font, color,
                        TextBox{.width = kWidth - 2 * kPadding, .align = Align::Center});
    };
    write(alert_.title, Font::bold(17), gray(10));
    write(alert_.message, Font::regular(13.5), gray(40));

    const double buttons = kButtonHeight * static_cast<double>(alert_.buttons.size());
    // With two buttons on a screen 568 high, the words get 568 - 100 - 88 = 380 units. Buttons
    // count as stacked even if they end up side by side, and one button's height is the least the
    // words are given.
    const double room = std::max(screenHeight() - 2 * kScreenMargin - buttons, kButtonHeight);
    if (words.height() > room) makeScrollable(window, words, room);
    return top + std::min(words.height(), room);
}

double AlertView::drawButtons(Group& card, double top) {
    if (fitSideBySide(alert_.buttons)) {
        drawButton(card, 0, {0, top, kWidth / 2, kButtonHeight});
        drawButton(card, 1, {kWidth / 2, top, kWidth / 2, kButtonHeight});
        card.add<Rect>(kWidth / 2, top, kHairline, kButtonHeight, kRuleColor);
        return top + kButtonHeight;
    }
    // Without buttons the loop does not run and the edge comes back unchanged, as a progress
    // notice needs.
    for (int index = 0; index < alert_.buttons.size(); ++index, top += kButtonHeight) {
        drawButton(card, index, {0, top, kWidth, kButtonHeight});
    }
    return top;
}

void AlertView::drawButton(Group& card, int index, const QRectF& cell) {
    auto& button = card.add<Group>();
    button.add<Rect>(cell, kTransparent);
    button.add<Rect>(cell.x(), cell.y(), cell.width(), kHairline, kRuleColor);
    auto& highlight = button.add<Rect>(cell.adjusted(4, 4, -4, -4), kTransparent);
    highlight.setCornerRadius(10);

    const QString& label = alert_.buttons[index];
    // The last of one or two buttons is bold; among three or more, none is.
    const bool isPreferred = alert_.buttons.size() <= 2 && index == alert_.buttons.size() - 1;
    button
        .add<Text>(At::center(cell.center().x(), cell.center().y()), label,
                   isPreferred ? Font::bold(kButtonFont.size) : kButtonFont, kSystemBlue)
        .shrinkToFit(cell.width() - kPadding);

    onPress(
        button, [&highlight](bool down) { highlight.setFill(down ? black(22) : kTransparent); },
        [this, index] { click(index); });
}

// The view leaves the stack before the callback runs, so whoever is told already finds the next
// alert in front.
void AlertView::close(AlertEvent event) {
    remove();
    onClosed_(event);
}

void AlertView::pressKey(int key) {
    const QStringList& buttons = alert_.buttons;
    if (buttons.size() == 1) {
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) click(0);
    } else if (key == Qt::Key_Escape) {
        // With "Delete" and "Cancel", Escape clicks index 1, which the listener hears as button 2.
        // If no label cancels, the key does nothing.
        const auto cancelling = std::ranges::find_if(buttons, isCancelling);
        if (cancelling != buttons.end()) click(static_cast<int>(cancelling - buttons.begin()));
    }
}

}  // namespace tollundra
