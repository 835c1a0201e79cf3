/*
 * Puts a web page on the display list by relaying between the view and a page object that an
 * engine makes. load() checks the address and schedules openPage(), which makes the page once and
 * reuses it for later addresses. The page's callbacks then lead to setState() and repaints, and
 * paint() draws either the page's picture or a notice. Wheel turns, keys and focus are dropped
 * while page_ is null, which it is until the first opening and again after a refused address.
 */
#include "platform/native/web_view.h"

#include <QPainter>

#include "platform/display/color.h"
#include "platform/display/display.h"
#include "platform/display/font.h"
#include "platform/native/native_controls.h"
#include "platform/net/address.h"
#include "platform/time/timers.h"

namespace tollundra {
namespace {

// Starting an engine stalls the app for a moment, so that waits until the view has slid into place.
constexpr Millis kOpeningDelay = 340ms;
// Compared with horizontal plus vertical travel: 3 across and 3 down make 6 and start a drag,
// while 5 straight down does not.
constexpr double kDragThreshold = 5;

}  // namespace

WebView::WebView(const QRectF& rect) : KeyReceiver(rect.size()) {
    moveTo(rect.center().x(), rect.center().y());
    onTouch(*this, [this](const Touch& touch) { return handleTouch(touch); });
    onWheel(*this, [this](const Wheel& wheel) {
        if (!page_ || !page_->isScrollable()) return false;
        page_->scroll(toPage(wheel.position), {wheel.dx, wheel.dy});
        return true;
    });
}

void WebView::load(const QString& address) {
    // An opening left pending would otherwise run after a refusal, with address_ already empty.
    opening_.cancel();
    address_ = isWebAddress(address) ? address : QString();
    if (address_.isEmpty()) {
        page_.reset();
        setState(WebPage::State::Failed);
        return;
    }
    setState(WebPage::State::Loading);
    opening_ = after(*this, page_ ? 0ms : kOpeningDelay, [this] { openPage(); });
}

void WebView::openPage() {
    const WebEngine& engine = nativeControls().webEngine();
    if (!engine) return;
    if (!page_) {
        page_ = engine({Callback<void()>{*this, [this] { lookChanged(); }},
                        Callback<void(WebPage::State)>{*this, [this](WebPage::State state) { setState(state); }}});
    }
    if (!page_) {
        setState(WebPage::State::Failed);
        return;
    }
    page_->resize(localBounds().size(), display().pixelRatio());
    page_->load(QUrl(address_));
}

void WebView::setState(WebPage::State state) {
    state_ = state;
    lookChanged();
}

// As on a phone, a drag scrolls the page and a tap clicks.
bool WebView::handleTouch(const Touch& touch) {
    if (touch.began()) {
        takeTouchFocus();
        lastTouch_ = touch.position();
        isDragging_ = false;
    }
    if (!page_ || !hasTouchFocus()) return true;

    const QPointF distance = touch.position() - lastTouch_;
    // lastTouch_ stays put until the threshold is passed, so small moves add up: at 3 down nothing
    // happens, at 6 down the page scrolls by all 6. After that, each move scrolls, however small.
    if (touch.moved() && (isDragging_ || distance.manhattanLength() > kDragThreshold)) {
        isDragging_ = true;
        lastTouch_ = touch.position();
        // Uses the point where the touch began, so the same part of the page keeps scrolling when
        // the finger leaves it.
        page_->scroll(toPage({touch.xStart, touch.yStart}), distance);
    } else if (touch.phase == TouchPhase::Ended && !isDragging_) {
        setKeyboardFocus(this);
        page_->click(toPage(touch.position()));
    }
    return true;
}

void WebView::receive(QEvent& event) {
    if (page_) page_->send(event);
}

void WebView::focusChanged(bool focused) {
    if (page_) page_->setFocused(focused);
}

void WebView::paint(QPainter& painter, const QTransform& toDevice) const {
    if (state_ == WebPage::State::Loaded && page_) {
        // Repeated for each paint, so that the picture fits the current size and pixel ratio.
        page_->resize(localBounds().size(), display().pixelRatio());
        paintPicture(painter, toDevice, page_->picture());
    } else {
        paintNotice(painter, toDevice,
                    state_ == WebPage::State::Failed ? "This page could not be loaded." : "Loading…");
    }
}

void WebView::paintNotice(QPainter& painter, const QTransform& toDevice, const QString& notice) const {
    painter.save();
    painter.setTransform(toDevice, true);
    painter.fillRect(localBounds(), gray(244));
    painter.setFont(Font::regular(15).toQFont());
    painter.setPen(gray(110));
    painter.drawText(localBounds(), Qt::AlignCenter, notice);
    painter.restore();
}

}  // namespace tollundra
