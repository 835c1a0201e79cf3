#include "artwork/files.h"

#include <QDateTime>

#include "artwork/compose.h"

namespace tollundra::artwork {
namespace {

constexpr int kJpegQuality = 90;
/// For PNG, Qt's "quality" only trades size for speed.
constexpr int kPngQuality = 70;

bool isForSite(const Picture& picture) { return picture.name.startsWith("site/"); }

/// `slice` counts from 1; 0 is a whole picture.
QString fileName(const Picture& picture, State state, int slice, int ratio) {
    static const QStringList kStateEndings{"", "-over", "-pressed"};
    const bool jpeg = picture.name.endsWith(".jpg");
    QString stem = jpeg || picture.name.endsWith(".png") ? picture.name.chopped(4) : picture.name;
    stem.insert(stem.size() - (stem.endsWith("-slice") ? 6 : 0), kStateEndings[static_cast<int>(state)]);
    if (slice > 0) stem += QString::number(slice);
    if (ratio > 1) stem += QString("@%1x").arg(ratio);
    return (isForSite(picture) ? "" : "assets/") + stem + (jpeg ? ".jpg" : ".png");
}

/// A sliced picture is painted on a grid of cells as large as a corner.
QSize gridOf(const Picture& picture) {
    switch (picture.slices) {
        case 0: return {1, 1};
        case 3: return {3, 1};
        case 4: return {2, 2};
        default: return {3, 3};
    }
}

/// Corners first, then the middles of the top, left, bottom and right edges, then the centre; an end's slices are the
/// left end, the right end and the middle. That is the order in which the app puts the slices together.
QPoint cellOf(const Picture& picture, int slice) {
    const int right = gridOf(picture).width() - 1;
    const int bottom = gridOf(picture).height() - 1;
    if (picture.slices == 3 && slice == 3) return {1, 0};
    const QPoint cells[] = {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}, {1, 0}, {0, 1}, {1, 2}, {2, 1}, {1, 1}};
    return cells[slice - 1];
}

void writeState(const Table& table, const Picture& picture, State state, int ratio, const QDir& share,
                QStringList& written) {
    const auto write = [&](const QImage& image, int slice) {
        written.append(fileName(picture, state, slice, ratio));
        save(image, share.filePath(written.back()));
    };
    const QSize grid = gridOf(picture);
    const QImage image = compose(table, picture, wholeSize(picture), state, ratio);
    if (picture.slices == 0) write(image, 0);
    const QSize cell(image.width() / grid.width(), image.height() / grid.height());
    for (int slice = 1; slice <= picture.slices; ++slice) {
        const QPoint at = cellOf(picture, slice);
        write(image.copy({{at.x() * cell.width(), at.y() * cell.height()}, cell}), slice);
    }
}

QStringList linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

/// Returns the files' paths within `share`.
QStringList writeFiles(const Table& table, const QDir& share) {
    QStringList written;
    for (const Picture& picture : table.pictures) {
        const int largestRatio = picture.oneSize || isForSite(picture) ? 1 : 3;
        for (const State state : picture.states) {
            for (int ratio = 1; ratio <= largestRatio; ++ratio)
                writeState(table, picture, state, ratio, share, written);
        }
    }
    return written;
}

}  // namespace

QSizeF wholeSize(const Picture& picture) {
    return {picture.size.width() * gridOf(picture).width(), picture.size.height() * gridOf(picture).height()};
}

void renderTable(const Table& table, const QDir& share, const QString& record) {
    const QStringList before = linesOf(record);
    const QDateTime lastRendered = QFileInfo(record).lastModified();
    const QStringList written = writeFiles(table, share);
    const QSet<QString> made(written.begin(), written.end());
    for (const QString& name : before) {
        // A newer file is another table's, to which the picture has moved.
        const QFileInfo file(share.filePath(name));
        if (!made.contains(name) && file.lastModified() <= lastRendered) QFile::remove(file.filePath());
    }
    QFile list(record);
    if (!list.open(QIODevice::WriteOnly) || list.write((written.join('\n') + '\n').toUtf8()) < 0)
        throw Mistake(list.errorString()).at(record);
}

void checkNames(const std::vector<Table>& tables) {
    QHash<QString, QString> places;
    for (const Table& table : tables) {
        for (const Picture& picture : table.pictures) {
            for (const State state : picture.states) {
                const QString name = fileName(picture, state, std::min(picture.slices, 1), 1);
                if (places.contains(name))
                    throw Mistake(name + " is already made at " + places[name]).at(picture.place);
                places[name] = picture.place;
            }
        }
    }
}

void save(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, nullptr, path.endsWith(".jpg") ? kJpegQuality : kPngQuality))
        throw Mistake("cannot be written").at(path);
}

}  // namespace tollundra::artwork
