// The list of the game servers that users have uploaded.
#pragma once

#include "framework/screen/framed_screen.h"
#include "uploads/lists/upload_list.h"

namespace tollundra::uploads {

class ServersScreen : public FramedScreen {
public:
    ServersScreen();

private:
    void entered() override { list_.load(); }

    UploadList::Source source();
    void addRow(const UploadPtr& server);
    void addBars();

    UploadList list_;
};

}  // namespace tollundra::uploads
