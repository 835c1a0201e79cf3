// An upload in the stream: its slideshow with dots, its title, the start of its description and three counters.
#pragma once

#include "platform/display/text.h"
#include "uploads/lists/upload_list.h"
#include "uploads/rows/upload_slides.h"
#include "uploads/stream/dwell_watch.h"

namespace tollundra::uploads {

class StreamRow : public TableRow {
public:
    StreamRow(UploadPtr upload, Callback<void()> onOpen);

    DwellWatch& dwell() { return dwell_; }
    // Shows the record's present number of views.
    void updateViews() const;

private:
    void render(RowView& view) override;
    void onEvent(RowEvent event) override;

    void drawPictures(Group& view);
    void drawTexts(Group& view) const;
    void drawCounters(Group& view);

    UploadPtr upload_;
    Callback<void()> onOpen_;
    UploadSlides slides_;
    DwellWatch dwell_{*this};
    Ref<Text> views_;
};

}  // namespace tollundra::uploads
