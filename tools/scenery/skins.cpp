/*
 * Paints a skin as layers of rectangles on a transparent 64 x 64 image, where later coats hide
 * earlier ones. Constructing a `Tailor` throws the dice for the colours shared by head, top and
 * legs; `dress` then paints the parts, throwing for their details as it goes. Both the coats and
 * the throws depend on that order. `face` cuts its piece out of a whole skin, so the two cannot
 * disagree.
 */
#include "scenery/dice.h"
#include "scenery/scenery.h"
#include "scenery/tone.h"

namespace tollundra::scenery {
namespace {

/// A box of the figure, unfolded at `origin`: top and bottom above; right, front, left and back below.
struct Limb {
    QPoint origin;
    int width;
    int height;
    int depth;

    // Whole rows around all four sides: for the head, 2 * (8 + 8) = 32 columns.
    QRect band(int firstRow, int rows) const {
        return {origin.x(), origin.y() + depth + firstRow, 2 * (width + depth), rows};
    }
    // Counts from the front's upper left corner. A negative `x` reaches onto the right side, and
    // an `x` of `width` or more onto the left side.
    QRect front(int x, int y, int columns, int rows) const {
        return {origin.x() + depth + x, origin.y() + depth + y, columns, rows};
    }
    QRect top() const { return {origin.x() + depth, origin.y(), width, depth}; }
    QRect bottom() const { return top().translated(width, 0); }
};

constexpr Limb kHead{{0, 0}, 8, 8, 8};
constexpr Limb kBody{{16, 16}, 8, 12, 4};
constexpr Limb kArms[] = {{{40, 16}, 4, 12, 4}, {{32, 48}, 4, 12, 4}};
constexpr Limb kLegs[] = {{{0, 16}, 4, 12, 4}, {{16, 48}, 4, 12, 4}};

class Tailor {
public:
    explicit Tailor(std::uint32_t seed) : dice_(seed) { skin_.fill(Qt::transparent); }

    QImage dress() {
        paintHead();
        paintFace();
        paintTop();
        paintLegs();
        return skin_;
    }

private:
    Tone oneOf(std::initializer_list<QRgb> colors) { return Tone::of(dice_.pick(colors)); }
    Tone dye() {
        return oneOf({0xd9423c, 0xf08a2c, 0xf4c63d, 0x54b046, 0x1fa79a, 0x3a8fe0, 0x3a4fb5, 0x8a52cc, 0xee7fb2,
                      0xeef0f2, 0x30343c});
    }

    // A grain of .5 leaves the tone as it is; at a roughness of .12, a grain of 1 brightens it by
    // 6 percent. The grain depends on the pixel's place, so repainting an area keeps its texture.
    void paint(QRect area, Tone tone, float roughness = .12F) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                skin_.setPixel(x, y, (tone * (1 + roughness * (grain(weave_, x, y) - .5F))).rgb());
    }

    void cover(const Limb& limb, Tone tone, float roughness = .12F) {
        for (const QRect area : {limb.band(0, limb.height), limb.top(), limb.bottom()}) paint(area, tone, roughness);
    }

    void paintHead() {
        // Hair goes everywhere first, and the face is then laid over it from row 2 down.
        cover(kHead, hair_, .25F);
        paint(kHead.front(0, 2, 8, 6), flesh_, .05F);
        if (dice_.chance(45)) {
            for (const int x : {0, 7}) paint(kHead.front(x, 2, 1, 6), hair_, .25F);
        } else {
            // Without sideburns, skin continues round both edges of the face: columns -3 to -1 lie
            // on the right side, 8 to 10 on the left.
            for (const int x : {-3, 8}) paint(kHead.front(x, 4, 3, 4), flesh_, .05F);
        }
        const int fringe = dice_.between(1, 4);
        // The fringe hangs from one edge or the other: if 3 wide, it covers columns 0 to 2 or 5 to
        // 7.
        paint(kHead.front(dice_.pick({0, 8 - fringe}), 2, fringe, 1), hair_, .25F);
        if (dice_.chance(25)) {
            paint(kHead.top(), cloth_);
            // The hat takes rows 0 and 1 only, which end just above the face.
            paint(kHead.band(0, 1), cloth_);
            paint(kHead.band(1, 1), trim_);
        }
    }

    void paintFace() {
        const Tone iris = oneOf({0x2f7fd6, 0x2f9a55, 0x5b3a1e, 0x7a4bc4, 0x263238});
        const int eyeRows = dice_.between(1, 2);
        for (const int x : {1, 5}) paint(kHead.front(x, 4, 2, eyeRows), {1, 1, 1}, 0);
        // Covers the inner column of each white, 2 of 1 to 2 and 5 of 5 to 6.
        for (const int x : {2, 5}) paint(kHead.front(x, 4, 1, eyeRows), iris, 0);
        // A beard needs the short eyes. It fills rows 6 and 7, and the mouth, in row 6 then, must
        // be painted after it.
        if (eyeRows == 1 && dice_.chance(30)) paint(kHead.front(1, 6, 6, 2), hair_, .25F);
        paint(kHead.front(3, 5 + eyeRows, 2, 1), flesh_ * Tone{.82F, .58F, .58F}, 0);
    }

    void paintTop() {
        cover(kBody, cloth_);
        const int sleeve = dice_.pick({4, 7, 10, 10});
        for (const Limb& arm : kArms) {
            cover(arm, flesh_, .05F);
            paint(arm.top(), cloth_);
            paint(arm.band(0, sleeve), cloth_);
            // The cuff is the sleeve's last row. Even the longest sleeve, 10 of 12 rows, leaves
            // two rows of hand.
            paint(arm.band(sleeve - 1, 1), trim_);
        }
        switch (dice_.between(0, 3)) {
            case 0: paint(kBody.front(3, 0, 2, 11), trim_); break;
            case 1:
                for (const int row : {2, 5, 8}) paint(kBody.band(row, 1), trim_);
                break;
            case 2:
                paint(kBody.front(2, 4, 4, 2), trim_);
                paint(kBody.front(3, 3, 2, 4), trim_);
                break;
            default:
                // A sash from column 0 in row 2 to columns 6 and 7 in row 8; a further step would
                // leave the front.
                for (int step = 0; step < 7; ++step) paint(kBody.front(step, 2 + step, 2, 1), trim_);
        }
        // Neck, belt and buckle come after the pattern, as the strip of case 0 also runs through
        // the neck.
        paint(kBody.front(3, 0, 2, 1), flesh_);
        paint(kBody.band(11, 1), Tone::of(0x4a3322));
        paint(kBody.front(3, 11, 2, 1), Tone::of(0xe8c24a));
    }

    void paintLegs() {
        const Tone trousers = oneOf({0x33508f, 0x2b2f38, 0x6a4b30, 0x4c5a3a, 0x5e6672});
        const Tone shoes = oneOf({0x22242a, 0xe8e8e8, 0x4a3322});
        const int shaft = dice_.between(2, 4);
        for (const Limb& leg : kLegs) {
            cover(leg, trousers);
            // A shaft of 3 covers rows 9 to 11, the lowest of the leg.
            paint(leg.band(12 - shaft, shaft), shoes);
            paint(leg.bottom(), shoes);
        }
    }

    // The order of these members is the order in which they throw the dice, which fixes every seed's look.
    Dice dice_;
    QImage skin_{64, 64, QImage::Format_ARGB32};
    std::uint32_t weave_ = dice_.next();
    Tone flesh_ = oneOf({0xf7d7bb, 0xf0c39e, 0xdfa97c, 0xc08552, 0x96603a, 0x70452a});
    Tone hair_ = oneOf({0x2a1d14, 0x54351c, 0x8a5526, 0xe3bb54, 0xc9552a, 0x1c1c24, 0xd9dde3, 0x3f74d1, 0xdb68a6});
    Tone cloth_ = dye();
    Tone trim_ = dye().towards({1, 1, 1}, .25F);
};

}  // namespace

QImage skin(std::uint32_t seed) { return Tailor(seed).dress(); }

QImage face(std::uint32_t seed) { return skin(seed).copy(kHead.front(0, 0, 8, 8)); }

}  // namespace tollundra::scenery
