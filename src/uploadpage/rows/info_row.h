// What the upload is: its seed, address or title, its state, counters and rating, its description and its date.
#pragma once

#include "platform/display/text.h"
#include "uploadpage/rows/page_row.h"
#include "uploadpage/rows/rating_panel.h"

namespace tollundra::uploadpage {

class InfoRow final : public PageRow {
public:
    explicit InfoRow(UploadPage& page);

    void setOwnRating(std::optional<int> stars) { rating_.setOwnRating(stars); }
    // Shows the record's counts of skin uses, views and favourites.
    void updateValues();

private:
    void render(RowView& view) override;
    // Returns the lower edge of what it drew.
    double drawName(RowView& view);
    void drawFacts(RowView& view, double top) const;
    void drawVideoViews(RowView& view) const;
    void drawDescription(RowView& view);
    void zoom(Group& line, const Text& value, const QString& what) const;

    RatingPanel rating_;
    Ref<Group> counters_;
};

}  // namespace tollundra::uploadpage
