// The row that switches a feed's push notifications for this device, and tells how many have them on.
#pragma once

#include "framework/widgets/table_row.h"
#include "media/stories/api.h"

namespace tollundra::media {

struct PushCardOptions {
    PushFeed feed;
    double height = 0;
    double textTop = 0;
    QString invitation;
    QString countSuffix;
};

class PushCard : public TableRow {
public:
    explicit PushCard(PushCardOptions options);

    // Asks the server how things stand.
    void check();

private:
    void render(RowView& view) override;
    void drawControl(RowView& view, double top);
    void drawCount(RowView& view, double top) const;
    void toggle();

    PushCardOptions options_;
    Subscription subscription_;
};

}  // namespace tollundra::media
