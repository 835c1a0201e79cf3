// The upload list, on which the app opens. The navigation state says which one it is: a section of the content tree, or
// one of a user's own lists.
#pragma once

#include "framework/screen/framed_screen.h"
#include "uploads/lists/upload_list.h"
#include "uploads/seen_list.h"

namespace tollundra::uploads {

class SeedListScreen : public FramedScreen {
public:
    SeedListScreen() : SeedListScreen(creator::getSceneProperties()) {}

private:
    explicit SeedListScreen(const SceneProperties& query);

    void entered() override;

    UploadList::Source source();
    void addWhatsHot(const UploadPtr& upload);
    void addRow(const UploadPtr& upload);
    Callback<void()> opening(const UploadPtr& upload);

    void addBars();
    void chooseSection(const QString& section);
    void checkForFeatured();

    UploadList list_;
    SeenList seen_;
};

}  // namespace tollundra::uploads
