/*
 * Paints a scrolling list into an image with as little work per frame as possible. The constructor
 * scales the pictures and lays out the texts once, and paintFrame then only moves the rows and
 * draws the prepared parts. Both use the same row height, the thumbnail's.
 */
#include "measured_app/direct_list.h"

#include <QPainter>

#include "core/globals.h"
#include "platform/display/font.h"
#include "platform/display/image.h"

namespace tollundra::bench {
namespace {

// In pixels, two to a unit.
constexpr QSize kFrame(750, 1334);
constexpr QSize kThumbnail(268, 148);
constexpr QSize kIcon(20, 20);
constexpr int kToolbarHeight = 128;
constexpr int kStep = 40;
constexpr int kTextLeft = 282;
constexpr int kRows = 10;
constexpr int kIcons = 8;

QImage prescaled(const File& file, QSize size) {
    return readPicture(file).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

DirectList::DirectList()
    : frame_(kFrame, QImage::Format_RGB32),
      background_(prescaled(globals().bgPath, kFrame)),
      icon_(prescaled(File::asset("star@2x.png"), kIcon)) {
    const auto label = [](const QString& text, Font font, int left, int top) {
        Label made{QStaticText(text), font.toQFont(2), {left, top}};
        made.text.setTextFormat(Qt::PlainText);
        // The layout holds for this font, so paintRow sets the same one before drawing.
        made.text.prepare({}, made.font);
        return made;
    };
    for (int row = 0; row < kRows; ++row) {
        rows_.push_back(
            {background_.copy({QPoint(0, row * kStep), kThumbnail}),
             {label(QString("Floating islands %1").arg(row), Font::bold(13), kTextLeft, 12),
              label("Endless desert dunes with a village close to spa…", Font::regular(10), kTextLeft, 46),
              label("Willow Wisp", Font::light(10), kTextLeft + 28, 78), label("10", Font::light(9), 480, 114),
              label("4", Font::light(9), 520, 114), label("1048", Font::light(9), 560, 114)}});
    }
}

void DirectList::paintFrame() {
    // Wraps at one row: 40, 80, 120, then 160 - 148 = 12. The offset stays a multiple of 4 and at
    // most 144, so ten rows reach 1336 and still cover the frame's 1334.
    scrolled_ = (scrolled_ + kStep) % kThumbnail.height();
    QPainter painter(&frame_);
    painter.setPen(kWhite);
    painter.drawImage(0, 0, background_);
    int top = -scrolled_;
    for (const Row& row : rows_) paintRow(painter, row, std::exchange(top, top + kThumbnail.height()));
    // Painted last, to cover the rows that have scrolled under the toolbar.
    painter.fillRect(0, 0, kFrame.width(), kToolbarHeight, QColor(0, 30, 50));
}

void DirectList::paintRow(QPainter& painter, const Row& row, int top) const {
    // Two pixels less than the row height leave a line of background between rows.
    painter.fillRect(0, top, kFrame.width(), kThumbnail.height() - 2, black(60));
    painter.drawImage(0, top, row.thumbnail);
    for (int icon = 0; icon < kIcons; ++icon) painter.drawImage(kTextLeft + icon * 24, top + 114, icon_);
    for (const Label& label : row.labels) {
        painter.setFont(label.font);
        painter.drawStaticText(label.place + QPoint(0, top), label.text);
    }
}

}  // namespace tollundra::bench
