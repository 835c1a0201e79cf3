// The page of one upload or video. It assembles the rows, and holds what they share.
#pragma once

#include "core/alerts/alerts.h"
#include "core/app_events.h"
#include "framework/lists/pager.h"
#include "framework/screen/framed_screen.h"
#include "uploadpage/api.h"
#include "uploadpage/neighbour_swipe.h"
#include "uploadpage/page_pictures.h"
#include "uploadpage/stretching_header.h"

namespace tollundra::uploadpage {

class ButtonsRow;
class Comments;
class ImagesRow;
class InfoRow;
class PlayersRow;
class UploaderRow;

// The viewer's state has arrived, and the page shows it.
inline const AppEvent<> kGotUserUploadData{"gotUserUploadData"};

struct UploadPageState {
    // As the server told it when the page was opened. Empty until then.
    std::optional<UploadViewerState> viewer;
    // Something has changed that the list must ask the server about, instead of replaying its page.
    bool removePageTable = false;
    // Keeps the user waiting while a menu's request is under way.
    ProgressAlert progress;
};

struct UploadPageRows {
    UploaderRow* userRow = nullptr;
    ImagesRow* imagesRow = nullptr;
    ButtonsRow* uploadButtonsRow = nullptr;
    InfoRow* uploadInfoRow = nullptr;
    PlayersRow* playerListRow = nullptr;  // Only a game server has one.
};

class UploadPage final : public FramedScreen {
public:
    explicit UploadPage(UploadPageRecord record);
    ~UploadPage() override;

    const UploadPageRecord& record() const { return record_; }
    UploadRecord& upload() const { return *record_.upload; }
    bool isVideo() const { return record_.video != nullptr; }
    bool isOwnUpload() const;

    UploadPageState& state() { return state_; }
    TableView& list() const { return list_; }
    const UploadPageRows& rows() const { return uploadPageRows_; }
    Comments& comments() const { return *comments_; }
    PagePictures& pictures() { return pictures_; }
    StretchingHeader& header() { return header_; }

    // Shows the record's title in the toolbar.
    void showTitle();
    // To be called before any deeper screen opens, so that the page comes back as it is now.
    void rememberPagePosition() const;
    void openProfile(const UserSummary& user);
    void back() override;

private:
    void entered() override;
    void addRows();
    void addToolButton();
    void applyViewerState(const UploadViewerState& viewer);

    UploadPageRecord record_;
    UploadPageState state_;
    UploadPageRows uploadPageRows_;
    TableView& list_;
    PagePictures pictures_;
    StretchingHeader header_;
    NeighbourSwipe swipe_;
    std::unique_ptr<Comments> comments_;
};

}  // namespace tollundra::uploadpage
