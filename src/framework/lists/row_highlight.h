// The colours of a row under the finger. A row keeps one as a member and tells it of its events:
//
//     void onEvent(RowEvent event) override {
//         highlight_.follow(*view(), event);
//         if (isSelection(event)) open();
//     }
#pragma once

#include "framework/widgets/table_row.h"
#include "platform/display/text.h"

namespace tollundra {

struct HighlightLook {
    QColor background;
    std::optional<QColor> text;  // For every text of the row. Without it they keep their own.
    Millis linger = 100ms;       // How long it stays once the row has been chosen.
};

// A press that turns into a scroll is ended by the table, which draws the row anew.
class RowHighlight {
public:
    explicit RowHighlight(const HighlightLook& look) : look_(look) {}

    void follow(RowView& view, RowEvent event);

private:
    void light(RowView& view);
    void recolorTexts(const Group& group, QColor color);
    void restore();

    HighlightLook look_;
    Ref<RowView> lit_;
    QColor ownBackground_;
    std::vector<std::pair<Ref<Text>, QColor>> ownColors_;
};

}  // namespace tollundra
