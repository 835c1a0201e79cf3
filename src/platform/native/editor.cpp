/*
 * Lets a Qt text widget do the editing without ever appearing on screen itself. Events are passed
 * on to the widget, and paint() draws it wherever the caller's painter stands. The widget lives at
 * four times the size: fonts, sizes and mouse positions are multiplied on the way in, the caret
 * and the picture divided on the way out. Two subclasses adapt this to one line and to many.
 */
#include "platform/native/editor.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>

#include "platform/native/system_colors.h"

namespace tollundra {
namespace {

// Widgets count in whole pixels; laid out this much larger, they can have the sizes in between.
constexpr double kMagnification = 4;

Qt::Alignment toQt(Align align) {
    return align == Align::Left ? Qt::AlignLeft : align == Align::Center ? Qt::AlignHCenter : Qt::AlignRight;
}

class LineEditor final : public Editor {
public:
    explicit LineEditor(bool secure) : Editor(std::make_unique<QLineEdit>()) {
        line().setFrame(false);
        line().setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
    }

    QString text() const override { return line().text(); }
    void setText(const QString& text) override { line().setText(text); }
    void setPlaceholder(const QString& text) override { line().setPlaceholderText(text); }
    void setAlign(Align align) override { line().setAlignment(toQt(align) | Qt::AlignVCenter); }
    void deselect() override { line().deselect(); }

private:
    // Holds because the constructor gave the base a QLineEdit.
    QLineEdit& line() const { return static_cast<QLineEdit&>(widget()); }
};

class BoxEditor final : public Editor {
public:
    BoxEditor() : Editor(std::make_unique<QTextEdit>()) {
        box().setAcceptRichText(false);
        box().setFrameShape(QFrame::NoFrame);
        box().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The hidden bar still keeps the range and position that scrollBy() works with.
        box().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab moves the focus on instead of being typed into the text.
        box().setTabChangesFocus(true);
        box().document()->setDocumentMargin(0);
    }

    QString text() const override { return box().toPlainText(); }

    void setText(const QString& text) override {
        box().setPlainText(text);
        // Setting the text puts the cursor at the start; typing should go on at the end.
        box().moveCursor(QTextCursor::End);
    }

    void setPlaceholder(const QString& text) override { box().setPlaceholderText(text); }

    void setAlign(Align align) override {
        // The document's default option aligns every paragraph, whereas the widget's own
        // setAlignment() would reach only the current one.
        QTextOption option = box().document()->defaultTextOption();
        option.setAlignment(toQt(align));
        box().document()->setDefaultTextOption(option);
    }

    void deselect() override {
        QTextCursor cursor = box().textCursor();
        cursor.clearSelection();
        box().setTextCursor(cursor);
    }

    bool scrollBy(double dy) override {
        QScrollBar& bar = *box().verticalScrollBar();
        // Moving the content down means a smaller bar value: a dy of 10 lowers it by 40, and the
        // bar stops at its ends. The result tells whether the text overflows at all, not whether
        // it moved.
        bar.setValue(bar.value() - qRound(dy * kMagnification));
        return bar.maximum() > 0;
    }

private:
    QTextEdit& box() const { return static_cast<QTextEdit&>(widget()); }
    // A QTextEdit is a scroll area, and its viewport is what handles the mouse.
    QWidget& mouseTarget() const override { return *box().viewport(); }
};

}  // namespace

std::unique_ptr<Editor> Editor::forOneLine(bool secure) { return std::make_unique<LineEditor>(secure); }
std::unique_ptr<Editor> Editor::forManyLines() { return std::make_unique<BoxEditor>(); }

Editor::Editor(std::unique_ptr<QWidget> widget) : widget_(std::move(widget)) {
    widget_->setAttribute(Qt::WA_DontShowOnScreen);
    // Otherwise Qt would count this unseen window when deciding whether the last one has closed.
    widget_->setAttribute(Qt::WA_QuitOnClose, false);
    widget_->setMinimumSize(1, 1);
    widget_->show();  // Only a shown widget lays itself out when its size changes.
}

Editor::~Editor() = default;

void Editor::setFont(Font font) { widget_->setFont(font.toQFont(kMagnification)); }

void Editor::setColor(QColor color) {
    QPalette palette;
    palette.setColor(QPalette::Base, kTransparent);
    palette.setColor(QPalette::Window, kTransparent);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::HighlightedText, kWhite);
    palette.setColor(QPalette::Highlight, kSystemBlue);
    // Placeholders get two fifths of the text's opacity: 255 becomes 102. This comes last because
    // it changes the colour used for the text above.
    color.setAlpha(color.alpha() * 2 / 5);
    palette.setColor(QPalette::PlaceholderText, color);
    widget_->setPalette(palette);
}

// Rounding happens after magnifying, so sizes are kept to a quarter unit: 100.3 becomes 401
// pixels, or 100.25 units.
void Editor::resize(QSizeF size) { widget_->resize((size * kMagnification).toSize()); }

void Editor::send(QEvent& event) { QApplication::sendEvent(widget_.get(), &event); }

void Editor::sendMouse(QEvent::Type type, QPointF position) {
    position *= kMagnification;
    // Qt wants the button that changed and those still held: a move changes none but holds the
    // left, which makes it a drag, and a release holds none.
    QMouseEvent event(
        type, position, mouseTarget().mapToGlobal(position), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, QApplication::keyboardModifiers());
    QApplication::sendEvent(&mouseTarget(), &event);
}

QVariant Editor::query(Qt::InputMethodQuery query) const { return widget_->inputMethodQuery(query); }

// A vertical line through the middle of the cursor rectangle, from top to bottom, in content
// units.
QLineF Editor::caret() const {
    const QRectF rect = query(Qt::ImCursorRectangle).toRectF();
    const double x = rect.center().x();
    return {QPointF(x, rect.top()) / kMagnification, QPointF(x, rect.bottom()) / kMagnification};
}

void Editor::paint(QPainter& painter) const {
    // A text box lights its own caret at every key; this puts it out.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(widget_.get(), &focusOut);

    painter.save();
    painter.scale(1 / kMagnification, 1 / kMagnification);
    // DrawChildren alone leaves out the window background, so what was painted before stays
    // visible behind the text.
    widget_->render(&painter, {}, {}, QWidget::DrawChildren);
    painter.restore();
}

}  // namespace tollundra
