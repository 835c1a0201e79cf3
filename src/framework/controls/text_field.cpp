/*
 * Draws the value as a label and covers it with a native editor for the time of an edit. state_
 * runs from Idle, through Waiting if a screen first makes room, to Editing, Ending and back to
 * Idle, and the checks on it keep an edit from starting or ending twice. text() reads the editor
 * while there is one, and value_ otherwise. edit_ owns the timers and handlers of one edit and
 * reports_ the delayed keystroke reports, so resetting either drops what is still due.
 */
#include "framework/controls/text_field.h"

#include "core/text/cuts.h"
#include "framework/widgets/hand_over.h"
#include "platform/device/device_facts.h"
#include "platform/display/image.h"
#include "platform/time/timers.h"

namespace tollundra {
namespace {

constexpr Millis kSettleDelay = 5ms;

// The cancel surface is gone long before the finger lifts. Without a holder, the lift would press what lies there.
void discardRestOfTouch() {
    Rect& sink = creator::newImage(stage());
    sink.takeTouchFocus();
    sink.onTouch(sink, [&sink](const Touch& touch) {
        // The wait keeps the sink in place for a tap that the same lift brings.
        if (touch.isOver()) after(sink, 0ms, [&sink] { sink.remove(); });
        return sink.hasTouchFocus();
    });
    sink.onTap(sink, [&sink](const Touch&) {
        sink.remove();
        return true;
    });
}

}  // namespace

TextField::TextField(TextFieldOptions options) : options_(std::move(options)), value_(options_.defaultLabel) {
    drawBackground();
    fakeLabel_ = addLabel({}, options_.font, options_.defaultColor);
    initialLabel_ =
        addLabel(options_.initialLabel, {options_.initialFont.value_or(options_.font.face), options_.font.size},
                 options_.initialColor.value_or(options_.defaultColor));
    drawValue();
    showPlaceholder(options_.displayInitialLabel && !options_.initialLabel.isEmpty());
}

void TextField::drawBackground() {
    auto& bg = add<Group>();
    bg.add<Rect>(options_.width, options_.height, kTransparent);
    if (const auto* asset = std::get_if<QString>(&options_.background)) {
        bg.add<Image>(At::topLeft(0, 0), *asset, options_.width, options_.height);
    } else if (const auto* sheet = std::get_if<SliceSheet>(&options_.background)) {
        bg.add<SlicedImage>(*sheet, options_.width, options_.height);
    }
    bg.onTouch(*this, [this](const Touch& touch) { return handleTouch(touch); });
}

Text& TextField::addLabel(const QString& text, Font font, QColor color) {
    const QRectF rect = options_.insets.labelRect({options_.width, options_.height});
    return add<Text>(At::topLeft(rect.x(), rect.y()), text, font, color,
                     TextBox{rect.width(), rect.height(), options_.textfieldAlign});
}

QString TextField::text() const { return editor_ ? editor_->text() : value_; }

void TextField::setText(const QString& text) {
    setValue(text);
    showPlaceholder(false);
    hasEdited_ = true;
}

void TextField::clear() {
    setValue({});
    showPlaceholder(true);
}

void TextField::setValue(const QString& value) {
    reports_.reset();
    value_ = value;
    if (editor_) editor_->setText(value);
    drawValue();
}

void TextField::drawValue() {
    const QString shown = options_.isSecure ? QString(byteCount(value_), u'•') : value_;
    // While Editing, the editor shows the text and the label is blank. state_ must therefore be
    // set before this is called.
    fakeLabel_->setText(state_ == State::Editing ? QString() : shown);
}

void TextField::showPlaceholder(bool shown) {
    initialLabel_->setVisible(shown);
    fakeLabel_->setVisible(!shown);
}

void TextField::setFillColor(QColor color) {
    fakeLabel_->setColor(color);
    if (editor_) editor_->setColor(color);
}

bool TextField::handleTouch(const Touch& touch) {
    handToList(*this, touch, HandOver::beyond(1));
    // The edit starts on the lift, which leaves a drag the time to go to the list.
    if (touch.isOver()) activate();
    return true;
}

void TextField::activate() {
    if (!isEditable_ || state_ != State::Idle) return;
    if (options_.hasPreEditAnimation) {
        state_ = State::Waiting;
        blocker_ = creator::makePreventTouch();
        // Listens before the initiated event goes out below, so a screen that answers at once is
        // still heard. Ending the edit while Waiting resets edit_, and this listener with it.
        creator::listenOnce(edit_, kHasFinishedTextfieldAnimation, [this] { openEditor(); });
    } else {
        openEditor();
    }
    const auto initiated = event(TextFieldEvent::Type::Initiated);
    options_.onInitiated(initiated);
    creator::dispatchEvent(kHasInitiatedTextfield, initiated);
}

void TextField::openEditor() {
    state_ = State::Editing;
    blocker_.reset();
    editor_ = add<TextInput>(
        options_.insets.editorRect({options_.width, options_.height}, options_.boxType, deviceFacts().isAndroid()),
        TextInputOptions{.multiline = options_.boxType == BoxType::TextBox,
                         .font = options_.font,
                         .color = options_.defaultColor,
                         .align = options_.textfieldAlign,
                         .inputType = options_.inputType,
                         .isSecure = options_.isSecure,
                         .hasBackground = false});
    // Filled before onInput is attached, so the starting text cannot come in as an edit.
    editor_->setText(value_);
    editor_->onInput(edit_, [this](InputPhase phase) { handleInput(phase); });
    fakeLabel_->setColor(options_.defaultColor);
    drawValue();
    layCancelSurface();
    // Owned by edit_, so an edit that ends within the delay does not ask for the focus of an
    // editor that is gone.
    after(edit_, kSettleDelay, [this] { setKeyboardFocus(editor_.get()); });
}

void TextField::layCancelSurface() {
    const auto& holder = options_.insertCancelRectIntoGroup;
    cancelSurface_ = creator::newImage(holder ? *holder : stage());
    cancelSurface_->onTouch(*this, [this](const Touch& touch) { return touchOutside(touch); });
    // A screen change takes the surface away, even from a field in a window that stays.
    cancelSurface_->whenRemoved(edit_, [this] { after(edit_, 0ms, [this] { finishEditing(); }); });
}

bool TextField::touchOutside(const Touch& touch) {
    if (touch.began()) finishEditing();
    if (options_.passTouchOnCancel) {
        // finishEditing has just put up a blocker, which would keep the touch from what lies
        // below.
        blocker_.reset();
        return false;
    }
    if (touch.began()) discardRestOfTouch();
    return true;
}

void TextField::handleInput(InputPhase phase) {
    switch (phase) {
        case InputPhase::Began:
            // Runs at the first focus only, and not at all once setText has been called. A default
            // value of "Anna" hides the placeholder here; an empty one leaves it to show.
            if (!std::exchange(hasEdited_, true)) showPlaceholder(text().isEmpty());
            break;
        case InputPhase::Editing: handleEdit(); break;
        case InputPhase::Submitted: finish(TextFieldEvent::Type::Submitted); break;
        case InputPhase::Ended: break;
    }
}

void TextField::handleEdit() {
    const QString typed = text();
    showPlaceholder(typed.isEmpty());
    if (options_.maxLength && byteCount(typed) > *options_.maxLength) {
        editor_->setText(cutToBytes(typed, *options_.maxLength));
        return;
    }
    // Taken now, so that the delayed callback gets the text as of this keystroke. The app event
    // below does not wait for it.
    const auto edited = event(TextFieldEvent::Type::Edited);
    // finish leaves reports_ alone, so the last keystroke is still reported when the edit closes
    // right after it.
    after(reports_, kSettleDelay, [this, edited] { options_.onEdited(edited); });
    if (options_.updateFakeLabelOnEdit) value_ = typed;
    creator::dispatchEvent(kHasEditedTextfield, edited);
}

void TextField::finish(TextFieldEvent::Type type) {
    if (state_ == State::Idle || state_ == State::Ending) return;
    state_ = State::Ending;
    // Comes first, so that closing the editor cannot call handleInput. The text must be read
    // before the editor goes, since text() then falls back to the old value_.
    edit_.reset();
    value_ = text();
    editor_.reset();
    drawValue();
    blocker_ = creator::makePreventTouch();

    after(edit_, kSettleDelay, [this, type] {
        // The field is Idle before it reports, so a callback may start the next edit.
        endEdit();
        const auto finished = event(type);
        options_.onFinished(finished);
        creator::dispatchEvent(kHasFinishedTextfield, finished);
    });
}

void TextField::endEdit() {
    state_ = State::Idle;
    // Goes before the surface, whose removal handler belongs to edit_ and would otherwise call
    // finishEditing.
    edit_.reset();
    blocker_.reset();
    cancelSurface_.reset();
}

// A field removed during an edit reports no finish, as the timer that would do so belongs to
// edit_.
void TextField::willBeRemoved() {
    reports_.reset();
    endEdit();
}

}  // namespace tollundra
