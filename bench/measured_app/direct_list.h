// The yardstick for frames: a list like the app's, painted by a plain QPainter loop with everything prepared
// beforehand.
#pragma once

#include <QFont>
#include <QImage>
#include <QStaticText>
#include <vector>

class QPainter;

namespace tollundra::bench {

// The background, ten translucent rows (a pre-scaled thumbnail, eight icons and six cached texts each) and the toolbar,
// at 750 x 1334. Needs the running app, whose background and icons it borrows.
class DirectList {
public:
    DirectList();

    // Each frame lies 20 units further down.
    void paintFrame();

private:
    struct Label {
        QStaticText text;
        QFont font;
        QPoint place;
    };
    struct Row {
        QImage thumbnail;
        std::vector<Label> labels;
    };

    void paintRow(QPainter& painter, const Row& row, int top) const;

    QImage frame_;
    QImage background_;
    QImage icon_;
    std::vector<Row> rows_;
    int scrolled_ = 0;
};

}  // namespace tollundra::bench
