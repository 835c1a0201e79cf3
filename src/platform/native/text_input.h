// The native text field and text box: real editors, with selection, clipboard, undo and input methods, that lie on the
// display list like any other leaf. While one has the keyboard focus it gets its touches first, whatever covers it.
#pragma once

#include <QImage>

#include "platform/display/text.h"
#include "platform/native/keyboard.h"

namespace tollundra {

class Editor;

// Began and Ended are the coming and going of the focus. Submitted is the return key of a one-line field, and does not
// end the focus by itself.
enum class InputPhase { Began, Editing, Submitted, Ended };

struct TextInputOptions {
    bool multiline = false;
    Font font = Font::regular(15);
    QColor color = kBlack;
    Align align = Align::Left;
    InputType inputType = InputType::Default;
    bool isSecure = false;  // one line only
    QString placeholder;
    bool hasBackground = true;  // A white, rounded ground.
};

// Made from its top-left corner. A touch gives it the keyboard focus.
class TextInput : public KeyReceiver {
public:
    TextInput(const QRectF& rect, TextInputOptions options = {});
    ~TextInput() override;

    QString text() const;
    // Raises no event. The caret goes to the end, unless the text is the same.
    void setText(const QString& text);
    void setColor(QColor color);
    const TextInputOptions& options() const { return options_; }

    Handle onInput(Owner owner, std::function<void(InputPhase)> listener);

    std::optional<Keys> screenKeys() const override { return Keys{options_.inputType, !options_.multiline}; }
    void receive(QEvent& event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    void paint(QPainter& painter, const QTransform& toDevice) const override;

private:
    void focusChanged(bool focused) override;
    bool handleTouch(const Touch& touch);
    void refresh();
    QRectF editorRect() const;
    QLineF caret() const;
    QImage rasterize(double scale) const;

    TextInputOptions options_;
    std::unique_ptr<Editor> editor_;
    Listeners<void(InputPhase)> listeners_;
    std::optional<Touch> lastPress_;
    Handle blinking_;
    bool caretShows_ = false;
};

}  // namespace tollundra
