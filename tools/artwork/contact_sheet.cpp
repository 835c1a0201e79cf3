#include "artwork/contact_sheet.h"

#include <QPainter>

#include "artwork/compose.h"
#include "artwork/files.h"

namespace tollundra::artwork {
namespace {

constexpr int kHalfWidth = 900;
constexpr int kGap = 10;
constexpr int kCaptionHeight = 14;
constexpr int kNarrowestCell = 84;
constexpr QSize kLargestImage(600, 260);

struct Cell {
    QString caption;
    QImage image;
    QRect box;
};

QImage preview(const Table& table, const Picture& picture, State state) {
    const int ratio = picture.oneSize || picture.name.startsWith("site/") ? 1 : 2;
    const QImage image = compose(table, picture, wholeSize(picture), state, ratio);
    return image.scaled(image.size().boundedTo(kLargestImage), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

/// Flows the cells into rows, and returns the height that they take.
int arrange(std::vector<Cell>& cells) {
    QPoint next(kGap, kGap);
    int bottom = 0;
    for (Cell& cell : cells) {
        const QSize size(std::max(cell.image.width(), kNarrowestCell), cell.image.height() + kCaptionHeight);
        if (next.x() + size.width() > kHalfWidth) next = {kGap, bottom + kGap};
        cell.box = {next, size};
        next.rx() += size.width() + kGap;
        bottom = std::max(bottom, cell.box.bottom());
    }
    return bottom + kGap;
}

}  // namespace

QImage contactSheet(const std::vector<Table>& tables) {
    std::vector<Cell> cells;
    for (const Table& table : tables) {
        for (const Picture& picture : table.pictures) {
            for (const State state : picture.states)
                cells.push_back(
                    {state == State::Rest ? picture.name.section('/', -1) : "", preview(table, picture, state)});
        }
    }
    QImage sheet(2 * kHalfWidth, arrange(cells), QImage::Format_RGB32);
    QPainter painter(&sheet);
    painter.setFont(QFont("Roboto", 7));
    painter.setPen(QColor(0x7f8f9b));
    for (const QRgb ground : {0x0c2a3d, 0xeceff1}) {
        painter.fillRect(0, 0, kHalfWidth, sheet.height(), QColor(ground));
        for (const Cell& cell : cells) {
            painter.drawImage(cell.box.topLeft(), cell.image);
            painter.drawText(cell.box, Qt::AlignBottom, cell.caption);
        }
        painter.translate(kHalfWidth, 0);
    }
    return sheet;
}

}  // namespace tollundra::artwork
