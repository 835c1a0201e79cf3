// Reads the tables that describe the artwork. Their language is explained in docs/artwork.md.
#pragma once

#include <QDir>
#include <QMap>
#include <QSizeF>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace tollundra::artwork {

class Mistake : public std::runtime_error {
public:
    explicit Mistake(const QString& message) : std::runtime_error(message.toStdString()) {}

    Mistake at(const QString& place) const { return Mistake(place + ": " + what()); }
};

struct Layer {
    QString kind;
    /// The one word without a key: a caption, a glyph's name, a file.
    QString subject;
    QMap<QString, QString> options;

    double number(const QString& key, double fallback) const;
};

enum class State { Rest, Over, Pressed };

struct Picture {
    /// "file:line"
    QString place;
    QString name;
    QSizeF size;
    std::vector<State> states{State::Rest};
    /// 0 for a whole picture. Otherwise `size` is that of a corner or an end.
    int slices = 0;
    /// Only the file at 1x: for masks, and for pictures so large or soft that one size serves every screen.
    bool oneSize = false;
    std::vector<Layer> layers;
};

struct Table {
    /// The file's name without ".txt".
    QString subject;
    QDir folder;
    QMap<QString, QString> colors;
    std::vector<Picture> pictures;
};

double toNumber(const QString& text);

/// Reads "shared/styles.txt" from the table's folder first. Throws a `Mistake` that names file and line.
Table readTable(const QString& path);

}  // namespace tollundra::artwork
