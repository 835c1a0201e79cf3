#include "platform/desktop/desktop_services.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStandardPaths>

#include "platform/desktop/secrets.h"

namespace tollundra {
namespace {

DeviceFacts identified(DeviceFacts facts, const QString& dataDir) {
    facts.identifier = secretAt(dataDir + "/identifier");
    return facts;
}

}  // namespace

void DesktopPasteboard::copy(const QString& text) { QGuiApplication::clipboard()->setText(text); }

DesktopServices::DesktopServices(const QString& dataDir, DeviceFacts facts, BuildSettings settings,
                                 const std::optional<QString>& player)
    : facts_(identified(std::move(facts), dataDir)),
      settings_(std::move(settings)),
      gameNetwork_(dataDir + "/players.json", player),
      push_(dataDir, pushTokenIn(dataDir), facts_.identifier),
      photos_(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/Tollundra") {
    facts_.environment = settings_.environment;
}

}  // namespace tollundra
