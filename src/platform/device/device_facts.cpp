#include "platform/device/device_facts.h"

#include <QRegularExpression>

namespace tollundra {
namespace {

// The layouts are drawn for 320 x 480 and grow from there.
constexpr QSize kSmallest(320, 480);
constexpr QSize kLargest(1024, 1366);

std::optional<DeviceFacts> phoneOfSize(const QString& text) {
    static const QRegularExpression kSize(R"(\A(\d{1,4})x(\d{1,4})\z)");
    const auto match = kSize.match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.expandedTo(kSmallest).boundedTo(kLargest) != size) return std::nullopt;

    const bool isPlusModel = size == QSize(414, 736);  // Its screen is no whole multiple of its content area.
    return DeviceFacts{.screenSize = size, .pixelHeight = isPlusModel ? 1920 : 2 * size.height()};
}

}  // namespace

std::optional<DeviceFacts> deviceNamed(const QString& name) {
    if (name == "iphone") return DeviceFacts{};
    if (name == "ipad") return DeviceFacts{.model = "iPad", .screenSize = {384, 512}, .pixelHeight = 2048};
    if (name == "android") {
        return DeviceFacts{
            .model = "Android", .os = "Android", .appstore = "google", .screenSize = {360, 640}, .pixelHeight = 1920};
    }
    return phoneOfSize(name);
}

}  // namespace tollundra
