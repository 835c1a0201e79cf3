/*
 * Finds the web plug-in relative to the executable and turns its exported factory into an owned
 * page.
 */
#include "platform/window/web_engine.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tollundra {

std::unique_ptr<WebPage> makePluginWebPage(const WebPage::Observer& observer) {
    QLibrary plugin(QCoreApplication::applicationDirPath() + "/../lib/tollundra/libtollundra-web.so");
    // The page's code lives in the plug-in, which must therefore stay mapped after this local
    // QLibrary is gone.
    plugin.setLoadHints(QLibrary::PreventUnloadHint);
    auto* const makePage = reinterpret_cast<MakeWebPage*>(plugin.resolve(kMakeWebPageSymbol));
    if (!makePage) {
        qWarning("Web pages cannot be shown: %s", qUtf8Printable(plugin.errorString()));
        return nullptr;
    }
    return std::unique_ptr<WebPage>(makePage(observer));
}

}  // namespace tollundra
