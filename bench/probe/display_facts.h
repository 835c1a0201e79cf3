// What a frame's time depends on besides the program: how the window reaches the display, and the fonts found. The
// bench warns when one of these is not as ./check sets it up.
#pragma once

#include <QFile>
#include <QFontDatabase>
#include <QScreen>
#include <QWidget>

#include "probe/readings.h"

namespace tollundra::bench {

// Whether the window's pixels are in memory shared with the display, as the MIT-SHM extension gives them. Without it,
// each frame also sends them through the display's socket. The bench maps nothing else that is shared, writable and as
// large as the window's buffer, which holds at least one byte a pixel for each 8 bits of depth begun.
inline bool hasSharedBuffer(const QWidget& window) {
    const QSize pixels = window.size() * window.devicePixelRatio();
    const auto bytes = qulonglong((window.screen()->depth() + 7) / 8) * pixels.width() * pixels.height();
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) return false;
    // Each line is "start-end perms offset device inode [path]".
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QByteArrayList fields = line.split(' ');
        if (fields.size() < 2 || !fields[1].startsWith("rw") || !fields[1].endsWith('s')) continue;
        const QByteArrayList range = fields[0].split('-');
        if (range.size() == 2 && range[1].toULongLong(nullptr, 16) - range[0].toULongLong(nullptr, 16) >= bytes) {
            return true;
        }
    }
    return false;
}

// Call once the window has been painted.
inline void reportDisplay(const QWidget& window) {
    report("display-depth", window.screen()->depth());
    report("shared-buffer", hasSharedBuffer(window) ? 1 : 0);
    report("roboto", QFontDatabase::families().contains("Roboto") ? 1 : 0);
}

}  // namespace tollundra::bench
