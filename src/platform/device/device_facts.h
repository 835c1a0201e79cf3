// What kind of device the app runs on. The scale at which it is shown is display().pixelRatio().
#pragma once

#include <QSizeF>
#include <QString>
#include <optional>

namespace tollundra {

struct DeviceFacts {
    QString model = "iPhone";
    QString os = "iPhone OS";
    QString environment = "device";  // or "simulator"
    QString appstore = "apple";
    QSizeF screenSize{375, 667};  // The content area, in content units.
    int pixelHeight = 1334;       // Of the device's own screen, however large its window is.
    int maxTextureSize = 4096;    // The longest side of a picture that the device can show.

    // The server treats it as the device's secret: never log or show it.
    QString identifier;

    bool isAndroid() const { return os == "Android"; }
};

// "iphone", "ipad", "android", or an iPhone of another size such as "320x568". Empty for anything else.
std::optional<DeviceFacts> deviceNamed(const QString& name);

const DeviceFacts& deviceFacts();

}  // namespace tollundra
