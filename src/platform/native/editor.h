// A Qt text editor that never reaches the screen: it is sent events, and paints where it is told to.
#pragma once

#include <QColor>
#include <QEvent>
#include <QLineF>
#include <QVariant>
#include <memory>

#include "platform/display/font.h"
#include "platform/display/text.h"
#include "platform/native/keyboard.h"

class QWidget;

namespace tollundra {

// Coordinates are content units from the editor's top-left corner. It paints no caret.
class Editor {
public:
    static std::unique_ptr<Editor> forOneLine(bool secure);
    static std::unique_ptr<Editor> forManyLines();
    virtual ~Editor();

    virtual QString text() const = 0;
    // Leaves the caret at the end.
    virtual void setText(const QString& text) = 0;
    virtual void setPlaceholder(const QString& text) = 0;
    virtual void setAlign(Align align) = 0;
    virtual void deselect() = 0;
    // Tells whether there is anything to scroll.
    virtual bool scrollBy(double /*dy*/) { return false; }

    void setFont(Font font);
    void setColor(QColor color);
    void resize(QSizeF size);

    void send(QEvent& event);
    void sendMouse(QEvent::Type type, QPointF position);
    QVariant query(Qt::InputMethodQuery query) const;
    QLineF caret() const;
    void paint(QPainter& painter) const;

protected:
    explicit Editor(std::unique_ptr<QWidget> widget);

    QWidget& widget() const { return *widget_; }
    virtual QWidget& mouseTarget() const { return *widget_; }

private:
    std::unique_ptr<QWidget> widget_;
};

}  // namespace tollundra
