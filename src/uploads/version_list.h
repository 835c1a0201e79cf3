// A small list of versions or sections, of which at most one is ticked.
#pragma once

#include "framework/widgets/table_view.h"

namespace tollundra::uploads {

class VersionList : public TableView {
public:
    struct Choice {
        int id = 0;  // Never 0, which stands for none.
        QString label;
    };

    // A tap on the ticked row unticks it. `onChanged` hears only the user's changes.
    VersionList(const QRectF& frame, const std::vector<Choice>& choices, Callback<void(int id)> onChanged,
                QColor highlight = gray(217));

    // Scrolls the row into sight.
    void select(int id);

private:
    class ChoiceRow;

    void tick(int id);
    void toggle(int id);

    Callback<void(int)> onChanged_;
    QColor highlight_;
    int selected_ = 0;
};

}  // namespace tollundra::uploads
