// What a web view needs of a browser engine. The real one lives in a plug-in; tests bring their own, or none.
#pragma once

#include <QImage>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>

class QEvent;

namespace tollundra {

// A page that is rendered off the screen. Sizes and positions are in content units.
class WebPage {
public:
    enum class State { Loading, Loaded, Failed };

    // Called from the event loop, never after the page is destroyed.
    struct Observer {
        std::function<void()> lookChanged;
        std::function<void(State)> stateChanged;
    };

    virtual ~WebPage() = default;

    virtual void load(const QUrl& url) = 0;
    virtual void resize(QSizeF size, double pixelRatio) = 0;
    virtual QImage picture() = 0;

    virtual void click(QPointF position) = 0;
    // Moves the content under `position`.
    virtual void scroll(QPointF position, QPointF distance) = 0;
    virtual bool isScrollable() const = 0;
    virtual void setFocused(bool focused) = 0;
    // A key or input-method event.
    virtual void send(QEvent& event) = 0;
};

// Makes a page, or gives null when there is no engine to be had.
using WebEngine = std::function<std::unique_ptr<WebPage>(WebPage::Observer)>;

// The plug-in's one export. The caller owns the page.
using MakeWebPage = WebPage*(const WebPage::Observer&);
inline constexpr const char* kMakeWebPageSymbol = "tollundraMakeWebPage";

}  // namespace tollundra
