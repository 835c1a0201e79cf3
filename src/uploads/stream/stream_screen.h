// The uploads of the users whom one follows, each at nearly the size of its own page.
#pragma once

#include "framework/screen/framed_screen.h"
#include "uploads/lists/upload_list.h"
#include "uploads/seen_list.h"

namespace tollundra::uploads {

class StreamHeaderRow;
class StreamRow;

class StreamScreen : public FramedScreen {
public:
    StreamScreen();

private:
    void entered() override { list_.load(); }

    UploadList::Source source();
    void addRows(const UploadPtr& upload);
    void startWatching();
    void countView(const UploadPtr& upload, StreamHeaderRow& header, StreamRow& row);

    UploadList list_;
    SeenList seen_;
    bool isWatching_ = false;
};

}  // namespace tollundra::uploads
