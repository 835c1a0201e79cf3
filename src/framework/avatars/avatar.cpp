/*
 * Draws an avatar either from its shipped picture, when the code is a built-in one, or from a
 * small image with one pixel per colour, scaled up to the cell size. RoundAvatar lays a mask over
 * the result.
 */
#include "framework/avatars/avatar.h"

#include <array>

#include "framework/avatars/avatar_code.h"
#include "platform/display/image.h"

namespace tollundra {
namespace {

using avatar::kSide;

constexpr double kMaskScale = 0.5;
// The cell sizes for which a round mask is shipped.
constexpr std::array kMaskCells{3.0, 3.5, 3.75, 4.0, 5.0, 6.5, 7.0};

// A short code leaves cells empty, and a long one runs on below the square.
QImage gridOf(const std::vector<QColor>& pixels) {
    const int count = static_cast<int>(pixels.size());
    // Rounds the rows up and keeps at least 8: 10 colours still give 8 rows, 65 give 9.
    QImage grid(kSide, std::max(kSide, (count + kSide - 1) / kSide), QImage::Format_ARGB32_Premultiplied);
    grid.fill(Qt::transparent);
    for (int index = 0; index < count; ++index) grid.setPixelColor(index % kSide, index / kSide, pixels[index]);
    return grid;
}

std::optional<Mask> roundMask(double cell) {
    // The closest shipped mask is scaled to fit. A cell of 4.4 takes "mask-avatar4.png" at 0.5 *
    // 4.4 / 4 = 0.55, and 3.75 takes "mask-avatar3_75.png".
    const double nearest = std::ranges::min(kMaskCells, {}, [cell](double each) { return std::abs(each - cell); });
    const QString name = "mask-avatar" + QString::number(nearest).replace('.', '_') + ".png";
    return Mask::load(File::asset(name), kMaskScale * cell / nearest);
}

}  // namespace

Avatar::Avatar(const QString& code, double cell) {
    const double size = kSide * cell;
    if (const auto name = avatar::checkAvatar(avatar::orDefault(code))) {
        isFromImage_ = true;
        add<Image>("avatars/" + *name + ".png", size, size).setPixelArt(true);
    } else {
        const QImage grid = gridOf(avatar::pixelsOf(code));
        // Hung from the top edge, so extra rows reach downwards and the first 8 stay centred on
        // the origin.
        add<Image>(At::topCenter(0, -size / 2), grid, size, grid.height() * cell).setPixelArt(true);
    }
}

RoundAvatar::RoundAvatar(const QString& code, double cell) : Avatar(code, cell) { setMask(roundMask(cell)); }

}  // namespace tollundra
