// Fetching a large picture of the site at the size at which it is shown.
#pragma once

#include <QSizeF>
#include <QString>
#include <chrono>
#include <optional>

namespace tollundra {

// Where to get the picture at twice `size`: from the resizing proxy, which may serve a copy as old as `refresh` (the
// server's setting unless given). The address itself when the server has switched the proxy off.
QString resizedPictureUrl(const QString& url, QSizeF size, std::optional<std::chrono::seconds> refresh = {});

}  // namespace tollundra
