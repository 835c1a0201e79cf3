/*
 * Makes a text field out of an off-screen Editor, which keeps the text and selection while this
 * class handles focus, touches, the caret and painting. Keys arrive through receive and touches
 * through handleTouch; both pass them on to the editor and then call refresh, which asks for a
 * repaint and restarts the caret's blinking. Painting draws background, editor and caret into an
 * image, then lays that on the screen. The editor counts from its own corner, so positions are
 * shifted by editorRect() on the way in and out.
 */
#include "platform/native/text_input.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/device/device_facts.h"
#include "platform/input/pointer.h"
#include "platform/native/editor.h"
#include "platform/native/system_colors.h"
#include "platform/time/timers.h"

namespace tollundra {
namespace {

constexpr double kCaretWidth = 1.5;

bool isReturnKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isDoubleTap(const Touch& first, const Touch& second) {
    // Manhattan length adds both directions: 3 across and 2 down make 5 and pass, 3 and 3 do not.
    return second.time - first.time < 400ms && (second.position() - first.position()).manhattanLength() < 6;
}

}  // namespace

TextInput::TextInput(const QRectF& rect, TextInputOptions options)
    : KeyReceiver(rect.size()),
      options_(std::move(options)),
      editor_(options_.multiline ? Editor::forManyLines() : Editor::forOneLine(options_.isSecure)) {
    moveTo(rect.center().x(), rect.center().y());
    editor_->setFont(options_.font);
    editor_->setColor(options_.color);
    editor_->setAlign(options_.align);
    editor_->setPlaceholder(options_.placeholder);
    editor_->resize(editorRect().size());

    onTouch(*this, [this](const Touch& touch) { return handleTouch(touch); });
    onWheel(*this, [this](const Wheel& wheel) {
        lookChanged();
        // The result tells whether there was anything to scroll.
        return editor_->scrollBy(wheel.dy);
    });
}

TextInput::~TextInput() = default;

QString TextInput::text() const { return editor_->text(); }

void TextInput::setText(const QString& text) {
    // Setting the text moves the caret to its end, so writing back the same text must not get that
    // far. Listeners are not told of text set here.
    if (text == editor_->text()) return;
    editor_->setText(text);
    refresh();
}

void TextInput::setColor(QColor color) {
    // Kept as well as passed on, because rasterize picks the caret's colour by it.
    options_.color = color;
    editor_->setColor(color);
    lookChanged();
}

Handle TextInput::onInput(Owner owner, std::function<void(InputPhase)> listener) {
    return listeners_.add(std::move(owner), std::move(listener));
}

void TextInput::receive(QEvent& event) {
    // Only the press of a return key submits and stays away from the editor; in a multiline field
    // it goes through as a line break.
    if (!options_.multiline && isReturnKey(event)) {
        listeners_.notify(InputPhase::Submitted);
        return;
    }
    const QString before = text();
    editor_->send(event);
    refresh();
    // Keys that only move the caret or the selection leave the text as it was and are not
    // reported.
    if (text() != before) listeners_.notify(InputPhase::Editing);
}

QVariant TextInput::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query != Qt::ImCursorRectangle) return editor_->query(query);
    return screenTransform().mapRect(QRectF(caret().p1(), QSizeF(kCaretWidth, caret().dy())));
}

void TextInput::focusChanged(bool focused) {
    if (!focused) editor_->deselect();
    // KeyboardFocus changes the holder before it calls focusChanged, so refresh already sees the
    // new state here.
    refresh();
    listeners_.notify(focused ? InputPhase::Began : InputPhase::Ended);
}

bool TextInput::handleTouch(const Touch& touch) {
    const QPointF position = fromScreen(touch.position()) - editorRect().topLeft();
    if (touch.began()) {
        takeTouchFocus();
        pointer().forgoTap();
        const bool selectsWord = lastPress_ && isDoubleTap(*lastPress_, touch);
        // Replaced on every press, so a quick third tap is measured against the second and selects
        // a word again.
        lastPress_ = touch;
        editor_->sendMouse(selectsWord ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, position);
        // Comes after the press, so the caret is already under the finger when listeners hear
        // Began.
        setKeyboardFocus(this);
    } else if (hasTouchFocus()) {
        editor_->sendMouse(touch.moved() ? QEvent::MouseMove : QEvent::MouseButtonRelease, position);
    }
    refresh();
    return true;
}

// The caret stays lit while the user is at work.
void TextInput::refresh() {
    lookChanged();
    // A fresh timer gives the caret its full 530 ms of light after each key or touch. Without the
    // focus no timer is left running.
    blinking_.cancel();
    caretShows_ = hasKeyboardFocus();
    if (!caretShows_) return;
    blinking_ = every(*this, 530ms, [this] {
        caretShows_ = !caretShows_;
        lookChanged();
    });
}

// Each system's own margins, which the app's forms allow for.
QRectF TextInput::editorRect() const {
    const bool isAndroid = deviceFacts().isAndroid();
    // Subtracting margins shrinks the rectangle: off Android, a multiline field of 200 by 100
    // leaves the editor 190 by 91, set in by 5 and 7.
    if (options_.multiline) return localBounds() - (isAndroid ? QMarginsF(8, 4, 6, 2) : QMarginsF(5, 7, 5, 2));
    if (options_.hasBackground) return localBounds() - QMarginsF(8, 0, 8, 0);
    return isAndroid ? localBounds() - QMarginsF(8.5, 2.5, 1.5, 5.5) : localBounds();
}

QLineF TextInput::caret() const { return editor_->caret().translated(editorRect().topLeft()); }

QImage TextInput::rasterize(double scale) const {
    QImage picture((localBounds().size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // An empty size gives a null image, which a painter cannot draw on.
    if (picture.isNull()) return picture;
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    painter.translate(-localBounds().topLeft());
    if (options_.hasBackground) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kWhite);
        painter.drawRoundedRect(localBounds(), 6, 6);
    }

    painter.translate(editorRect().topLeft());
    // Repeats the constructor's resize, so the editor follows bounds that have changed since.
    editor_->resize(editorRect().size());
    editor_->paint(painter);
    if (caretShows_) {
        // Blue would be lost on the coloured grounds that light text stands on.
        painter.setPen(QPen(options_.color.lightness() > 128 ? options_.color : kSystemBlue, kCaretWidth, Qt::SolidLine,
                            Qt::FlatCap));
        // A pen is centred on its line; half a width to the right puts the caret's left edge on
        // the editor's position.
        painter.drawLine(editor_->caret().translated(kCaretWidth / 2, 0));
    }
    return picture;
}

void TextInput::paint(QPainter& painter, const QTransform& toDevice) const {
    // The length of the transformed x axis is the scale even when the field is turned: a quarter
    // turn at double size has m11 0 and m12 2, which gives 2.
    paintPicture(painter, toDevice, rasterize(std::hypot(toDevice.m11(), toDevice.m12())));
}

}  // namespace tollundra
