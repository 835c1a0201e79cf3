// The first row of a section's list: its hottest upload as a slideshow, which stretches when the list is pulled down.
#pragma once

#include "uploads/lists/upload_list.h"
#include "uploads/rows/upload_slides.h"

namespace tollundra::uploads {

class WhatsHotRow : public TableRow {
public:
    WhatsHotRow(UploadPtr upload, Callback<void()> onOpen);

private:
    void render(RowView& view) override;
    void onEvent(RowEvent event) override;

    void drawCaption(Group& view) const;
    void stretch();

    UploadPtr upload_;
    Callback<void()> onOpen_;
    UploadSlides slides_;
    Ref<Group> pictures_;
    Ref<Group> strip_;
};

}  // namespace tollundra::uploads
