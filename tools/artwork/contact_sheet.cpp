/*
 * Draws the pictures of a table in each of their states as previews and saves them as numbered
 * pages. contactSheets makes the cells, arrange gives each a box on a page as wide as one ground,
 * and draw paints the same boxes twice, once per ground. Measuring and drawing share captionFont,
 * so that the widths agree.
 */
#include "artwork/contact_sheet.h"

#include <QPainter>
#include <QRegularExpression>

#include "artwork/compose.h"
#include "artwork/files.h"

namespace tollundra::artwork {
namespace {

constexpr int kHalfWidth = 900;
constexpr int kTallestPage = 2000;
constexpr int kTitleHeight = 30;
constexpr int kGap = 10;
constexpr int kCaptionHeight = 16;
constexpr int kNarrowestCell = 40;
constexpr int kWidestCaption = 240;
constexpr QSize kLargestImage(600, 260);
constexpr QRgb kGrounds[] = {0x0c2a3d, 0xeceff1};

struct Cell {
    QString caption;
    QImage image;
    QRect box;
};

using Page = std::vector<Cell>;

QFont captionFont() {
    QFont font("Roboto");
    font.setPixelSize(11);
    return font;
}

QImage preview(const Table& table, const Picture& picture, State state) {
    const int ratio = picture.oneSize || picture.name.startsWith("site/") ? 1 : 2;
    const QImage image = compose(table, picture, wholeSize(picture), state, ratio);
    // The bound is never larger than the image, so previews only shrink: 1200 by 400 becomes 600
    // by 200, while 50 by 30 stays as it is.
    return image.scaled(image.size().boundedTo(kLargestImage), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

/// Flows the cells into rows, and the rows onto pages.
std::vector<Page> arrange(std::vector<Cell> cells) {
    std::vector<Page> pages(1);
    QPoint next(kGap, kTitleHeight);
    int bottom = next.y();
    for (Cell& cell : cells) {
        const int caption = std::min(QFontMetrics(captionFont()).horizontalAdvance(cell.caption) + 4, kWidestCaption);
        const QSize size(std::max({cell.image.width(), caption, kNarrowestCell}), cell.image.height() + kCaptionHeight);
        // Comes before the page check, which needs to know the row that the cell ends up in.
        if (next.x() + size.width() > kHalfWidth) next = {kGap, bottom + kGap};
        // Without the test for an empty page, a cell too tall for a page would leave a blank one
        // before it.
        if (next.y() + size.height() + kGap > kTallestPage && !pages.back().empty()) {
            pages.emplace_back();
            next = {kGap, kTitleHeight};
            bottom = next.y();
        }
        cell.box = {next, size};
        next.rx() += size.width() + kGap;
        bottom = std::max(bottom, cell.box.bottom());
        pages.back().push_back(std::move(cell));
    }
    return pages;
}

QImage draw(const Page& page, const QString& title) {
    int height = 0;
    // QRect::bottom() is the last row of pixels inside the box, hence the 1.
    for (const Cell& cell : page) height = std::max(height, cell.box.bottom() + 1 + kGap);
    QImage sheet(2 * kHalfWidth, height, QImage::Format_RGB32);
    QPainter painter(&sheet);
    QFont font = captionFont();
    for (const QRgb ground : kGrounds) {
        painter.fillRect(0, 0, kHalfWidth, sheet.height(), QColor(ground));
        painter.setPen(QColor(0x7f8f9b));
        painter.setFont(font);
        for (const Cell& cell : page) {
            painter.drawImage(cell.box.topLeft(), cell.image);
            const QString caption = painter.fontMetrics().elidedText(cell.caption, Qt::ElideMiddle, cell.box.width());
            painter.drawText(cell.box, Qt::AlignBottom, caption);
        }
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(kGap, 0, kHalfWidth, kTitleHeight), Qt::AlignVCenter, title);
        // Only the title is bold; the second round sets this same font for its captions.
        font.setBold(false);
        // Moves the origin to the right half, so that the second round can use the boxes
        // unchanged.
        painter.translate(kHalfWidth, 0);
    }
    return sheet;
}

}  // namespace

std::vector<QImage> contactSheets(const Table& table) {
    std::vector<Cell> cells;
    for (const Picture& picture : table.pictures) {
        // Only the resting state carries the name; the others get an empty caption.
        for (const State state : picture.states)
            cells.push_back(
                {state == State::Rest ? picture.name.section('/', -1) : "", preview(table, picture, state)});
    }
    const std::vector<Page> pages = arrange(std::move(cells));
    std::vector<QImage> sheets;
    for (const Page& page : pages) {
        // A page joins the list after its title is made, so the size plus one is its number.
        const QString count =
            pages.size() > 1 ? QString(", page %1 of %2").arg(sheets.size() + 1).arg(pages.size()) : "";
        sheets.push_back(draw(page, table.subject + count));
    }
    return sheets;
}

void saveContactSheets(const Table& table, const QDir& folder) {
    // The wildcard below also finds other names that begin with the subject. For "icons", this
    // pattern accepts icons.png and icons-2.png but spares icons-dark.png.
    const QRegularExpression page(QString("^%1(-\\d+)?\\.png$").arg(QRegularExpression::escape(table.subject)));
    for (const QString& name : folder.entryList({table.subject + "*.png"})) {
        if (page.match(name).hasMatch()) QFile::remove(folder.filePath(name));
    }
    const std::vector<QImage> sheets = contactSheets(table);
    for (std::size_t index = 0; index < sheets.size(); ++index) {
        const QString suffix = index == 0 ? "" : QString("-%1").arg(index + 1);
        save(sheets[index], folder.filePath(table.subject + suffix + ".png"));
    }
}

}  // namespace tollundra::artwork
