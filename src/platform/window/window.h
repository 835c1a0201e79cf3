// The phone-shaped window: shows the display, and feeds it the mouse, the touch screen, the wheel and the keys.
#pragma once

#include <QWidget>

#include "platform/display/renderer.h"
#include "platform/listeners.h"

namespace tollundra {

// Must run before the QApplication is made.
void prepareForWindow();

// The device pixels a unit at which the content fills the height of a screen comfortably. Sizes are in device pixels.
double fittingPixelRatio(QSizeF content, QSizeF room);

// Lives within the life of the Platform, to which it also brings the web engine. It sets the display's pixel ratio, so
// it is best made before the first screen is. When resized it scales the content, keeping its proportions.
class Window : public QWidget {
public:
    explicit Window(const QString& title);

    // Restores the window and asks for the user's attention.
    void bringToFront();

    // Hear that the window has been minimised, and that it has come back from there.
    Listeners<void()> onMinimized;
    Listeners<void()> onRestored;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void fitContent();
    void noteDamage();
    void followKeyboardFocus();
    void noteWindowState();

    QTransform pixelsToWidget() const;
    QTransform contentToWidget() const;
    QPointF toContent(QPointF widgetPoint) const;

    Lifetime lifetime_;
    Renderer stage_;
    Renderer systemLayer_;
    bool wasMinimized_ = false;
};

}  // namespace tollundra
