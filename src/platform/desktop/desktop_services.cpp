#include "platform/desktop/desktop_services.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStandardPaths>

#include "platform/desktop/secrets.h"

namespace tollundra {

void DesktopPasteboard::copy(const QString& text) { QGuiApplication::clipboard()->setText(text); }

DesktopServices::DesktopServices(const QString& dataDir, DeviceFacts facts, BuildSettings settings,
                                 const std::optional<QString>& player)
    : facts_(std::move(facts)),
      settings_(std::move(settings)),
      gameNetwork_(dataDir + "/players.json", player),
      push_(secretAt(dataDir + "/push-token")),
      photos_(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/Tollundra") {
    facts_.identifier = secretAt(dataDir + "/identifier");
    facts_.environment = settings_.environment;
}

}  // namespace tollundra
