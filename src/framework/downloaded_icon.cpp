/*
 * Loads an icon from its file, and keeps the pickaxe if what arrives later is not a picture.
 */
#include "framework/downloaded_icon.h"

#include "core/app_events.h"

namespace tollundra {

DownloadedIcon::DownloadedIcon(const File& file, double size) : Image(file, size, size) {
    if (isLoaded()) return;
    setAsset("pickaxe.png");
    creator::listenOnce(*this, gotImage(file), [this, file] {
        if (isPicture(file)) setFile(file);
    });
}

}  // namespace tollundra
