// A web page on the display list. It can be moved, covered, re-parented and parked off the screen without reloading.
#pragma once

#include "platform/native/keyboard.h"
#include "platform/native/web_page.h"

namespace tollundra {

// Made from its top-left corner. Says so itself when its page is loading or cannot be shown.
class WebView : public KeyReceiver {
public:
    explicit WebView(const QRectF& rect);

    // Only http and https are loaded; any other address counts as a page that failed.
    void load(const QString& address);
    // The address last asked for; empty when it was refused.
    const QString& address() const { return address_; }
    WebPage::State state() const { return state_; }

    std::optional<Keys> screenKeys() const override { return std::nullopt; }
    void receive(QEvent& event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery /*query*/) const override { return {}; }

    void paint(QPainter& painter, const QTransform& toDevice) const override;

private:
    void focusChanged(bool focused) override;
    void openPage();
    void setState(WebPage::State state);
    bool handleTouch(const Touch& touch);
    QPointF toPage(QPointF screenPoint) const { return fromScreen(screenPoint) - localBounds().topLeft(); }
    void paintNotice(QPainter& painter, const QTransform& toDevice, const QString& notice) const;

    QString address_;
    WebPage::State state_ = WebPage::State::Loading;
    std::unique_ptr<WebPage> page_;
    Handle opening_;
    QPointF lastTouch_;
    bool isDragging_ = false;
};

}  // namespace tollundra
