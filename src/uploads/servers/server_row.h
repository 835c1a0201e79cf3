// One game server: its pictures as a rotating slideshow, and over them its address, live status and description.
#pragma once

#include "core/records/server_info.h"
#include "uploads/lists/upload_list.h"
#include "uploads/rows/upload_slides.h"

namespace tollundra::uploads {

class ServerRow : public TableRow {
public:
    ServerRow(UploadPtr server, Callback<void()> onOpen);

    // Until then the row shows spinners in its place.
    void setStatus(ServerInfo status);

private:
    void render(RowView& view) override;
    void onEvent(RowEvent event) override;

    void drawPictures(Group& view);
    void drawAddress(Group& view) const;
    void drawFoot(Group& view) const;
    void drawStatus() const;

    UploadPtr server_;
    Callback<void()> onOpen_;
    UploadSlides slides_;
    std::optional<ServerInfo> status_;
    Ref<Group> statusLayer_;
};

}  // namespace tollundra::uploads
