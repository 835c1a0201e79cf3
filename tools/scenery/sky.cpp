/*
 * Paints the backdrop from far to near: gradient, stars, sun, clouds and two ridges, each over
 * what came before. `skyOf` supplies the colours for a time of day, and `starry` decides whether
 * stars appear and how white the sun is. Sizes derive from the picture's longer side, so the sky
 * keeps its look at other resolutions.
 */
#include "scenery/sky.h"

#include <QPainter>

#include "scenery/dice.h"

namespace tollundra::scenery {
namespace {

QColor colorOf(Tone tone, float alpha = 1) {
    QColor color(tone.rgb());
    color.setAlphaF(alpha);
    return color;
}

void paintSun(QPainter& painter, const Sky& sky, QPoint centre, int unit) {
    const Tone white{1, 1, sky.starry ? 1 : .86F};
    // Largest and faintest first, so that the solid core ends up on top of its halo.
    for (const auto& [reach, alpha] : {std::pair{6, .1F}, std::pair{4, .2F}, std::pair{3, 1.F}}) {
        const QPoint corner(reach * unit, reach * unit);
        painter.fillRect(QRect(centre - corner, centre + corner), colorOf(white, alpha));
    }
}

void paintRidge(QPainter& painter, Tone tone, int horizon, float height, int step, std::uint32_t seed) {
    for (int x = 0; x < painter.device()->width(); x += step) {
        // Rounds down to half steps: with a step of 12, a height of 50 becomes 8 halves, or 48
        // pixels.
        const int rise = static_cast<int>(height * noise(seed, x, 0, step * 6) / step * 2) * step / 2;
        painter.fillRect(x, horizon - rise, step, painter.device()->height(), colorOf(tone));
    }
}

}  // namespace

Sky skyOf(Daylight daylight) {
    const auto of = Tone::of;
    switch (daylight) {
        case Daylight::Day:
            return {of(0x3f97ee), of(0xc4e6fb), of(0xffffff), {.42F, .37F, .26F}, {.64F, .68F, .78F}, .2F};
        case Daylight::Sunset:
            return {of(0x6658b0), of(0xffbd8a), of(0xffd9c4), {.58F, .38F, .14F}, {.64F, .58F, .7F}, .55F};
        case Daylight::Night:
            return {of(0x0a1238), of(0x2f4a88), of(0x43589a), {.2F, .25F, .3F}, {.32F, .4F, .64F}, 1, true};
    }
    return {};
}

void paintSky(QImage& picture, const Sky& sky, int horizon, std::uint32_t seed) {
    QPainter painter(&picture);
    Dice dice(seed);
    const int width = picture.width();
    const int unit = std::max(1, std::max(width, picture.height()) / 128);
    // The braces matter: they fix that x is thrown before y, which parentheses would leave to the
    // compiler.
    const auto somewhere = [&](int lowest) { return QPoint{dice.between(0, width), dice.between(0, lowest)}; };

    // Reaches pure haze just below the horizon and stays there. The added 1 avoids dividing by
    // zero when the horizon is row 0.
    for (int y = 0; y < picture.height(); ++y)
        painter.fillRect(0, y, width, 1, colorOf(sky.zenith.towards(sky.haze, std::min(1.F, y / (horizon + 1.F)))));
    // Without stars no dice are thrown here, so one seed places its clouds differently by night.
    for (int star = 0; sky.starry && star < 70; ++star) {
        const QPoint place = somewhere(horizon);
        painter.fillRect(QRect(place, QSize(unit + 2, unit + 2) / 3), QColor(255, 255, 255, dice.between(70, 230)));
    }
    paintSun(painter, sky, {width * dice.between(10, 40) / 100, horizon / 3}, unit);
    for (int cloud = 0; cloud < 6; ++cloud) {
        const QPoint place = somewhere(horizon / 2);
        const int length = dice.between(9, 20) * unit;
        painter.fillRect(place.x(), place.y(), length, 2 * unit, colorOf(sky.cloud, .8F));
        // The upper half rests on the lower without overlapping, since two translucent coats would
        // show as a darker or brighter band.
        painter.fillRect(place.x() + length / 4, place.y() - 2 * unit, length / 2, 2 * unit, colorOf(sky.cloud, .8F));
    }
    // The farther ridge is taller and closer to the haze, so it stays visible above the nearer
    // one.
    paintRidge(painter, sky.haze.towards(sky.zenith, .26F), horizon, horizon * .5F, 3 * unit, dice.next());
    paintRidge(painter, sky.haze.towards(sky.zenith * .8F, .4F), horizon, horizon * .25F, 4 * unit, dice.next());
}

}  // namespace tollundra::scenery
