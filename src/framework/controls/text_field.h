// The app's text field. Its value is ordinary drawn text; a native editor lies over it only while the user edits.
#pragma once

#include "core/display/touch_blocker.h"
#include "framework/controls/text_field_options.h"
#include "platform/native/text_input.h"

namespace tollundra {

// Its origin is its top-left corner. A drag that starts on it scrolls the list that it lies in.
class TextField : public Group {
public:
    explicit TextField(TextFieldOptions options);

    // The text last set, or entered by an edit that has ended.
    const QString& value() const { return value_; }
    // What the user sees: while editing, the text typed so far.
    QString text() const;
    // False until the editor has first had the focus, or a text has been set.
    bool hasEdited() const { return hasEdited_; }
    // From the start of an edit until its end has been reported.
    bool isEditing() const { return state_ != State::Idle; }

    // These change an open editor too, and report nothing: not even the keystrokes before them, whose reports come a
    // moment late. Only clear() brings the placeholder back.
    void setText(const QString& text);
    void clear();
    // Until the next edit starts.
    void setFillColor(QColor color);
    // While false, no edit starts.
    void setEditable(bool editable) { isEditable_ = editable; }

    // Starts an edit, as a tap does.
    void activate();
    // Ends an edit, as a touch outside does. The value is current when this returns.
    void finishEditing() { finish(TextFieldEvent::Type::Cancelled); }

private:
    enum class State { Idle, Waiting, Editing, Ending };

    void willBeRemoved() override;

    void drawBackground();
    Text& addLabel(const QString& text, Font font, QColor color);
    void setValue(const QString& value);
    void drawValue();
    void showPlaceholder(bool shown);
    bool handleTouch(const Touch& touch);

    void openEditor();
    void layCancelSurface();
    bool touchOutside(const Touch& touch);
    void handleInput(InputPhase phase);
    void handleEdit();
    void finish(TextFieldEvent::Type type);
    void endEdit();
    TextFieldEvent event(TextFieldEvent::Type type) { return {options_.id, *this, text(), type}; }

    TextFieldOptions options_;
    QString value_;
    bool hasEdited_ = false;
    bool isEditable_ = true;
    State state_ = State::Idle;

    Ref<Text> fakeLabel_;
    Ref<Text> initialLabel_;

    Lifetime edit_;
    Lifetime reports_;  // Of keystrokes, which come a moment after them.
    Scoped<TextInput> editor_;
    Scoped<Rect> cancelSurface_;
    TouchBlocker blocker_;
};

}  // namespace tollundra
