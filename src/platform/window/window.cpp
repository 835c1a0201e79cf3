/*
 * Shows two rendered layers in a widget and turns Qt's input into content coordinates. Three
 * spaces are in play: content units, the display's device pixels and widget coordinates, and
 * pixelsToWidget() is the base of the conversions between them. Resizing or changing screen refits
 * the content and so changes that mapping. Damage from the layers becomes update rectangles, which
 * paintEvent() maps back to pixels. Keys and input method queries go to whatever holds the
 * keyboard focus.
 */
#include "platform/window/window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/display/color.h"
#include "platform/display/display.h"
#include "platform/files.h"
#include "platform/input/pointer.h"
#include "platform/native/native_controls.h"
#include "platform/window/web_engine.h"

namespace tollundra {
namespace {

// A plain wheel reports 120 per notch, which becomes 70 content units; half a notch becomes 35.
constexpr double kUnitsPerWheelNotch = 70;

}  // namespace

// The web engine is loaded late, but crashes unless contexts were shared from the start. With no GL integration that
// sharing costs nothing: the app paints in software.
void prepareForWindow() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QT_XCB_GL_INTEGRATION", "none");
}

// For content of 320 x 480 in a room of 1920 x 1080 the height decides: 0.92 * 2.25 = 2.07, which
// steps down to 2. Ratios below 1 are not stepped, as anything under 0.25 would become 0.
double fittingPixelRatio(QSizeF content, QSizeF room) {
    constexpr double kShareOfScreen = 0.92;  // Leaves room for the title bar.
    constexpr double kStep = 0.25;
    const double ratio = kShareOfScreen * std::min(room.width() / content.width(), room.height() / content.height());
    return ratio < 1 ? ratio : std::floor(ratio / kStep) * kStep;
}

Window::Window(const QString& title) : stage_(display().stage()), systemLayer_(display().systemLayer()) {
    setWindowTitle(title);
    setWindowIcon(QIcon(File::asset("icon.png").path()));
    // Qt no longer clears the background, so paintEvent() has to cover the whole of its rectangle,
    // margins included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();

    // Qt gives the available size in logical pixels. It is multiplied into device pixels for the
    // fit, and the result is divided back for resize().
    const double screenRatio = screen()->devicePixelRatio();
    const double ratio = fittingPixelRatio(display().size(), screen()->availableSize() * screenRatio);
    setMinimumSize((display().size() / 4).toSize());
    resize((display().size() * ratio / screenRatio).toSize());
    fitContent();

    display().onChanged.add(lifetime_, [this] { noteDamage(); });
    nativeControls().focus().onMoved.add(lifetime_, [this] { followKeyboardFocus(); });
    nativeControls().setWebEngine(makePluginWebPage);
}

void Window::bringToFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

// Keyboard events end here, so QWidget does not get to use Tab for moving its own focus. The other
// cases still go on to the base class.
bool Window::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            sendKeyboardEvent(*event);
            QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
            event->accept();
            return true;
        case QEvent::WindowStateChange: noteWindowState(); break;
        // A new screen may have another device pixel ratio although the widget's size stays the
        // same.
        case QEvent::ScreenChangeInternal: fitContent(); break;
        default: break;
    }
    return QWidget::event(event);
}

void Window::noteWindowState() {
    if (isMinimized()) {
        pointer().cancel();
        onMinimized.notify();
    }
    // The exchange stores the new state and yields the old one, so only a change from minimised to
    // not minimised counts as a restoration.
    if (std::exchange(wasMinimized_, isMinimized()) && !isMinimized()) onRestored.notify();
}

void Window::resizeEvent(QResizeEvent* /*event*/) { fitContent(); }

void Window::fitContent() {
    const QSizeF room = QSizeF(size()) * devicePixelRatio();
    const QSizeF content = display().size();
    const double ratio = std::min(room.width() / content.width(), room.height() / content.height());

    // The window's size is rounded to whole pixels, which should not spoil a ratio such as 1.25.
    const double even = std::round(ratio * 8) / 8;
    // Rounding to eighths is accepted if it shifts the content's shorter side by less than a
    // pixel. With content of 320 x 480, a room of 400 x 599 gives 1.2479, which is 0.67 pixels off
    // and becomes 1.25; a room of 400 x 590 gives 1.2292, which is 6.7 off and stays.
    const bool isRoundingError = std::abs(even - ratio) * std::min(content.width(), content.height()) < 1;
    display().setPixelRatio(isRoundingError ? even : ratio);
    update();
}

void Window::noteDamage() {
    const QRect damage = stage_.takeDamage() | systemLayer_.takeDamage();
    // Rounded outwards, so that widget pixels which the damage only partly covers are repainted
    // too.
    if (!damage.isEmpty()) update(pixelsToWidget().mapRect(QRectF(damage)).toAlignedRect());
}

// Straight into the window's own buffer, which keeps what lies outside the event's rectangle.
void Window::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setTransform(pixelsToWidget());
    const QRect wanted = pixelsToWidget().inverted().mapRect(QRectF(event->rect())).toAlignedRect();
    // Only this part is asked of the layers, the system layer on top; what remains of the wanted
    // rectangle is filled with black.
    const QRect area = wanted & QRect(QPoint(), display().pixelSize());
    stage_.paint(painter, area, kBlack);
    systemLayer_.paint(painter, area);
    for (const QRect& margin : QRegion(wanted) - area) painter.fillRect(margin, kBlack);
}

QTransform Window::pixelsToWidget() const {
    const double ratio = devicePixelRatio();
    // The spare room is split evenly, in whole device pixels so that content pixels are not
    // blurred. A 300-wide widget at ratio 2 has 600 pixels; content of 500 leaves a corner of 50,
    // so content pixel 0 lands at (0 + 50) / 2 = 25.
    const QSize spare = size() * ratio - display().pixelSize();
    const QPoint corner(spare.width() / 2, spare.height() / 2);
    return QTransform::fromScale(1 / ratio, 1 / ratio).translate(corner.x(), corner.y());
}

QTransform Window::contentToWidget() const {
    return pixelsToWidget().scale(display().pixelRatio(), display().pixelRatio());
}

QPointF Window::toContent(QPointF widgetPoint) const {
    const QPointF pixel = pixelsToWidget().inverted().map(widgetPoint);
    // Snaps to the middle of the device pixel that was hit: at 2 pixels a unit, pixel 10.3 becomes
    // 10.5 and then 5.25 units.
    return QPointF(std::floor(pixel.x()) + 0.5, std::floor(pixel.y()) + 0.5) / display().pixelRatio();
}

// Qt turns a touch screen's first finger into these too, and a double click into a second press.
void Window::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Text still being composed is committed first, since a press that moves the focus leads to
    // the reset in followKeyboardFocus(), which would discard it.
    if (keyboardFocus()) QGuiApplication::inputMethod()->commit();
    pointer().press(toContent(event->position()));
}

void Window::mouseMoveEvent(QMouseEvent* event) { pointer().move(toContent(event->position())); }

void Window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pointer().release(toContent(event->position()));
}

void Window::wheelEvent(QWheelEvent* event) {
    // Events with a scroll phase carry distances in widget pixels; dividing by the mapping's
    // scale, m11, makes them content units.
    QPointF distance = event->phase() == Qt::NoScrollPhase
                           ? QPointF(event->angleDelta()) * kUnitsPerWheelNotch / QWheelEvent::DefaultDeltasPerStep
                           : QPointF(event->pixelDelta()) / contentToWidget().m11();
    // Shift turns a mouse's only wheel sideways.
    if (event->modifiers() & Qt::ShiftModifier && distance.x() == 0) distance = {distance.y(), 0};
    if (!distance.isNull()) pointer().turnWheel({toContent(event->position()), distance.x(), distance.y()});
}

void Window::followKeyboardFocus() {
    QGuiApplication::inputMethod()->reset();
    setAttribute(Qt::WA_InputMethodEnabled, keyboardFocus() != nullptr);
    // Everything is asked for again, because the text and cursor the input method knew belonged to
    // the former focus.
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
}

QVariant Window::inputMethodQuery(Qt::InputMethodQuery query) const {
    const QVariant answer = keyboardFocus() ? keyboardFocus()->inputMethodQuery(query) : QVariant();
    if (!answer.isValid()) return QWidget::inputMethodQuery(query);
    // The focus answers in content units, while Qt expects the cursor's rectangle in widget
    // coordinates. Other answers pass unchanged.
    return query == Qt::ImCursorRectangle ? contentToWidget().mapRect(answer.toRectF()) : answer;
}

}  // namespace tollundra
