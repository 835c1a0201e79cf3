// How popular an upload is, by its ratings and favourites.
#pragma once

#include <QString>
#include <cmath>

namespace tollundra::media {

// Kept as it is shown, so that two which look the same are a tie.
class Popularity {
public:
    Popularity(int stars = 0, int favorited = 0)
        : text_(QString::number(stars < 0 ? 0 : std::sqrt(stars) + std::sqrt(std::max(favorited, 0)), 'g', 14)) {}

    const QString& text() const { return text_; }
    double value() const { return text_.toDouble(); }

private:
    QString text_;
};

}  // namespace tollundra::media
