// The rows by which a list says that it is loading or has nothing to show.
#pragma once

#include "framework/widgets/table_row.h"
#include "platform/display/font.h"

namespace tollundra {

// A row that shows the screen's background through itself and has no line.
constexpr RowOptions clearRow(double height) {
    return {.height = height, .rowColor = kTransparent, .lineColor = kTransparent};
}

struct Notice {
    QString text;
    std::optional<double> height;  // By default 35 for a loading row with a text, else 40.
    Font font = Font::light(16);
    QColor color = kWhite;  // A dark text gets the dark spinner.
};

// A spinner and the text beside it, centred as a pair on a point.
Group& addLoadingNotice(Group& parent, QPointF center, const Notice& notice);

// Without a text, the spinner alone: the last row of a list that has more pages.
class LoadingRow : public TableRow {
public:
    explicit LoadingRow(Notice notice = {});

private:
    void render(RowView& view) override;

    Notice notice_;
};

// A centred text. The row grows for one that needs several lines.
class EmptyRow : public TableRow {
public:
    explicit EmptyRow(Notice notice);

private:
    void render(RowView& view) override;

    Notice notice_;
};

}  // namespace tollundra
