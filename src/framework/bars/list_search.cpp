/*
 * Swaps the sort buttons for a text field by sliding both along the bar, and back again. The
 * constructor sets up the closed layout; after that startOpen jumps straight to the open one, or
 * taps on the button run open and close, which tween the same objects. isOpen_ tells the button
 * which of the two is next. A submitted text leaves through reloadList.
 */
#include "framework/bars/list_search.h"

#include "core/transitions.h"
#include "framework/bars/bar_button.h"
#include "framework/bars/reload_list.h"
#include "framework/controls/text_field.h"
#include "platform/display/image.h"

namespace tollundra {
namespace {

constexpr double kFieldLeft = 4;
constexpr double kFieldHeight = 23;
constexpr double kMagnifierInFieldX = 18;
constexpr double kMagnifierInFieldScale = 0.7;
constexpr Millis kSlideTime = 220ms;

double buttonLeft() { return screenWidth() - kBarButtonWidth; }
double buttonCenterX() { return screenWidth() - kBarButtonWidth / 2; }

}  // namespace

ListSearch::ListSearch(double top, Ref<Group> sortButtons, bool startsOpen) : sortButtons_(std::move(sortButtons)) {
    const SceneProperties state = creator::getSceneProperties();
    const double middle = top + kBarButtonHeight / 2;
    const double fieldRight = sortButtons_ ? buttonLeft() - 2 : screenWidth() - kFieldLeft;
    addField(state.searchString, fieldRight - kFieldLeft);
    // Closed, the field waits unseen at the button's left edge. On a screen 320 wide that is x
    // 280; open, it runs from 4 to 278 and leaves 2 free before the button. Without sort buttons
    // it is 312 wide.
    field_->place(At::centerLeft(buttonLeft(), middle));
    field_->setVisible(false);

    if (sortButtons_) {
        // Only this button calls open and close, and it exists only beside sort buttons. That is
        // why both may use sortButtons_ and cross_ unchecked, although either can be empty
        // elsewhere.
        add<Button>(At::topLeft(buttonLeft(), top), barButton({*this, [this] { isOpen_ ? close() : open(); }}));
        cross_ = add<Image>(At::center(buttonCenterX(), middle), "search-cross.png", 14, 14);
        cross_->setAlpha(0);
    }
    magnifier_ = add<Image>(At::center(buttonCenterX(), middle), "search-magnifyer.png", 18, 18);
    if (!sortButtons_ || startsOpen) startOpen();
}

void ListSearch::addField(const QString& text, double width) {
    const auto search = [this](const TextFieldEvent& event) {
        // A level whose field is always open has not pushed `isSearchActive`: the top belongs to a list further down.
        const auto staysOpen = sortButtons_ ? std::optional(true) : std::nullopt;
        if (event.submitted()) reloadList({.isSearchActive = staysOpen, .searchString = event.text});
    };
    field_ = add<TextField>(TextFieldOptions{.id = "subMenuSearchField",
                                             .background = SliceSheet{"searchbg-slice", 3, 4, kFieldHeight},
                                             .width = width,
                                             .height = kFieldHeight,
                                             .insets = {.leftPadding = 18, .textfieldTopPadding = 1.5},
                                             .font = Font::light(13),
                                             .defaultColor = gray(230),
                                             .defaultLabel = text,
                                             .initialLabel = "Search..",
                                             .displayInitialLabel = text.isEmpty(),
                                             .onFinished = {*this, search}});
}

void ListSearch::startOpen() {
    isOpen_ = true;
    field_->setVisible(true);
    field_->setX(kFieldLeft);
    magnifier_->setX(kMagnifierInFieldX);
    magnifier_->setScale(kMagnifierInFieldScale);
    // Without sort buttons the constructor made no cross either.
    if (!sortButtons_) return;
    sortButtons_->setX(-screenWidth());
    cross_->setAlpha(1);
}

void ListSearch::open() {
    // moveIcons reads isOpen_ to fade the cross in or out, so it must be set first, here and in
    // close.
    isOpen_ = true;
    field_->setVisible(true);
    transitions::to(*field_, {.time = kSlideTime, .x = kFieldLeft});
    moveIcons(kMagnifierInFieldX, kMagnifierInFieldScale);
    // A full screen width to the left takes the whole row out of view. The field is activated when
    // this slide has ended.
    transitions::to(*sortButtons_, {.time = kSlideTime, .x = -screenWidth()}, BlockTouch::Yes,
                    {*this, [this] { field_->activate(); }});
}

void ListSearch::close() {
    isOpen_ = false;
    // The field has to stay visible on its way back, so it is hidden at the end of the tween.
    transitions::to(*field_, {.time = kSlideTime, .x = buttonLeft()}, {*this, [this] { field_->setVisible(false); }});
    moveIcons(buttonCenterX(), 1);
    transitions::to(*sortButtons_, {.time = kSlideTime, .x = 0}, BlockTouch::Yes);
}

void ListSearch::moveIcons(double magnifierX, double magnifierScale) {
    transitions::to(*magnifier_,
                    {.time = kSlideTime, .x = magnifierX, .xScale = magnifierScale, .yScale = magnifierScale});
    transitions::to(*cross_, {.time = kSlideTime, .alpha = isOpen_ ? 1 : 0});
}

}  // namespace tollundra
