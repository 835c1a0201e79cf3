/*
 * Draws mask bitmaps into PNG files and keeps loaded masks in memory. check() queues shapes that
 * have no file yet, makeQueued() draws them one per timer step, and drawn() serves a mask from
 * memory, else from its file, else by drawing it on the spot. Drawn and shipped masks share one
 * map, keyed by file name.
 */
#include "core/masks/mask_store.h"

#include "platform/display/display.h"
#include "platform/display/image.h"
#include "platform/time/timers.h"

namespace tollundra {
namespace {

constexpr double kShippedScale = 0.5;
constexpr Millis kPauseBetweenMasks = 20ms;

// The window may have another size at the next start, so a file says which pixel ratio it was drawn for.
constexpr char kRatioKey[] = "pixelRatio";

QString currentRatio() { return QString::number(display().pixelRatio()); }

QImage drawAndSave(const MaskShape& shape) {
    QImage picture = shape.draw(display().pixelRatio());
    // The ratio travels inside the PNG as a text entry, so it has to be set before the file is
    // written.
    picture.setText(kRatioKey, currentRatio());
    shape.file().writePng(picture);
    return picture;
}

}  // namespace

void MaskStore::check(const MaskShape& shape) {
    if (!shape.isPlainRectangle() && !shape.file().exists()) queue_.push_back(shape);
}

void MaskStore::makeQueued(Callback<void()> onDone) {
    if (queue_.empty()) return onDone();
    after(*this, kPauseBetweenMasks, [this, onDone] {
        drawAndSave(queue_.front());
        queue_.pop_front();
        // Each step schedules the next, so onDone also waits for shapes that check() adds
        // meanwhile.
        makeQueued(onDone);
    });
}

Mask MaskStore::drawn(const MaskShape& shape) {
    if (shape.isPlainRectangle()) return Mask::rectangle({shape.width, shape.height});
    std::optional<Mask>& mask = loaded_[shape.file().name()];
    if (!mask) {
        QImage picture = readPicture(shape.file());
        // A picture without the entry gives an empty text, which equals no ratio, so it is drawn
        // anew too.
        if (picture.text(kRatioKey) != currentRatio()) picture = drawAndSave(shape);
        // At a ratio of 2, one bitmap pixel covers 0.5 units.
        mask = Mask::fromPicture(picture, 1 / display().pixelRatio());
    }
    return *mask;
}

std::optional<Mask> MaskStore::shipped(const QString& name) {
    std::optional<Mask>& mask = loaded_[name];
    if (!mask) mask = Mask::load(File::asset(name), kShippedScale);
    return mask;
}

}  // namespace tollundra
