// Web pages by Qt WebEngine: rendered in software, off the screen, with nothing kept on disk.
#include <unistd.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "platform/native/web_page.h"

namespace tollundra {
namespace {

// The engine reads these when its first profile is made.
void configureEngine() {
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    qputenv("QT_QUICK_BACKEND", "software");
    // The sandbox refuses to start as root.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", geteuid() == 0 ? "--disable-gpu --no-sandbox" : "--disable-gpu");
}

// Off the record, and a phone to the sites it visits.
QWebEngineProfile& phoneProfile() {
    QWebEngineProfile& profile = *QWebEngineProfile::defaultProfile();
    if (QString agent = profile.httpUserAgent(); !agent.contains(" Mobile ")) {
        profile.setHttpUserAgent(agent.replace(" Safari/", " Mobile Safari/"));
    }
    return profile;
}

class WebOnlyPage final : public QWebEnginePage {
public:
    explicit WebOnlyPage(QObject* parent) : QWebEnginePage(&phoneProfile(), parent) {
        settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
        settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
            if (request.isUserInitiated()) load(request.requestedUrl());
        });
    }

private:
    bool acceptNavigationRequest(const QUrl& url, NavigationType /*type*/, bool isMainFrame) override {
        const QString scheme = url.scheme();
        return scheme == "http" || scheme == "https" || (!isMainFrame && scheme != "file");
    }

    // Qt's answers to these are desktop dialogs with event loops of their own.
    void javaScriptAlert(const QUrl& /*origin*/, const QString& /*message*/) override {}
    bool javaScriptConfirm(const QUrl& /*origin*/, const QString& /*message*/) override { return false; }
    bool javaScriptPrompt(const QUrl& /*origin*/, const QString& /*message*/, const QString& /*preset*/,
                          QString* /*result*/) override {
        return false;
    }
    QStringList chooseFiles(FileSelectionMode /*mode*/, const QStringList& /*files*/,
                            const QStringList& /*types*/) override {
        return {};
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel /*level*/, const QString& /*message*/, int /*line*/,
                                  const QString& /*source*/) override {}
};

class EnginePage final : public WebPage, private QObject {
public:
    explicit EnginePage(Observer observer) : observer_(std::move(observer)) {
        view_.setPage(new WebOnlyPage(&view_));
        view_.setContextMenuPolicy(Qt::NoContextMenu);
        view_.setAttribute(Qt::WA_DontShowOnScreen);
        view_.setAttribute(Qt::WA_QuitOnClose, false);
        view_.installEventFilter(this);
        connect(view_.page(), &QWebEnginePage::loadingChanged, this,
                [this](const QWebEngineLoadingInfo& info) { noteLoading(info); });
        // A page is worth showing long before its last picture has arrived.
        connect(view_.page(), &QWebEnginePage::contentsSizeChanged, this, [this] {
            if (!hasFailed_) observer_.stateChanged(State::Loaded);
        });
    }

    ~EnginePage() override {
        view_.removeEventFilter(this);
        view_.page()->disconnect(this);
    }

    void load(const QUrl& url) override {
        view_.load(url);
        view_.show();
    }

    // The view is as large as its picture and zoomed to match, so that pages are laid out for a phone's width.
    void resize(QSizeF size, double pixelRatio) override {
        const double zoom = pixelRatio / view_.devicePixelRatio();
        view_.resize((size * zoom).toSize());
        if (std::exchange(zoom_, zoom) != zoom) view_.setZoomFactor(zoom);
    }

    QImage picture() override {
        if (std::exchange(isStale_, false)) {
            picture_ = view_.grab().toImage();
            picture_.setDevicePixelRatio(1);
        }
        return picture_;
    }

    void click(QPointF position) override {
        sendMouse(QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton);
        sendMouse(QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton);
        sendMouse(QEvent::MouseButtonRelease, position, Qt::LeftButton, Qt::NoButton);
    }

    // The engine takes a wheel's distance from its angle alone: a notch is so many lines of 20 pixels.
    void scroll(QPointF position, QPointF distance) override {
        const QPointF pixels = distance * zoom_;
        const QPointF angle = pixels * QWheelEvent::DefaultDeltasPerStep / (20.0 * QApplication::wheelScrollLines());
        QWheelEvent event(position * zoom_, position * zoom_, pixels.toPoint(), angle.toPoint(), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        send(event);
    }

    bool isScrollable() const override { return view_.page()->contentsSize().height() > view_.height() + 1; }

    void setFocused(bool focused) override {
        QFocusEvent event(focused ? QEvent::FocusIn : QEvent::FocusOut);
        send(event);
    }

    void send(QEvent& event) override {
        if (QWidget* surface = view_.focusProxy()) QApplication::sendEvent(surface, &event);
    }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) {
            isStale_ = true;
            observer_.lookChanged();
        }
        return false;
    }

    void noteLoading(const QWebEngineLoadingInfo& info) {
        // A server's own error page is a page like any other.
        hasFailed_ = info.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
                     info.errorDomain() != QWebEngineLoadingInfo::HttpErrorDomain;
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) return;
        view_.setZoomFactor(zoom_);
        observer_.stateChanged(hasFailed_ ? State::Failed : State::Loaded);
    }

    void sendMouse(QEvent::Type type, QPointF position, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, position * zoom_, position * zoom_, button, held, {});
        send(event);
    }

    Observer observer_;
    QWebEngineView view_;
    QImage picture_;
    double zoom_ = 1;
    bool isStale_ = true;
    bool hasFailed_ = false;
};

}  // namespace

extern "C" WebPage* tollundraMakeWebPage(const WebPage::Observer& observer) {
    configureEngine();
    return new EnginePage(observer);
}

}  // namespace tollundra
