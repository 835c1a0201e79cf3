/*
 * Builds the proxy's address for a picture, or hands back the original one when resizing is off.
 */
#include "core/network/resized_picture.h"

#include "core/app_info.h"
#include "platform/device/build_settings.h"
#include "protocol/escaping.h"

namespace tollundra {

QString resizedPictureUrl(const QString& url, QSizeF size, std::optional<std::chrono::seconds> refresh) {
    if (!appInfo().isGoogleResize) return url;
    // Doubled before rounding: a width of 50.5 gives 101, where rounding first would give 102.
    const QSize pixels = (size * 2).toSize();
    // arg() works on the last literal alone, so percent signs in the escaped address are not taken
    // for placeholders.
    return buildSettings().resizeProxyUrl + "?url=" + urlEscape(url) +
           QString("&container=focus&resize_w=%1&resize_h=%2&refresh=%3")
               .arg(pixels.width())
               .arg(pixels.height())
               .arg(refresh.value_or(appInfo().imagesCacheTime).count());
}

}  // namespace tollundra
