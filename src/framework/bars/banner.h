// The strip of our own advertisements at the foot of some screens of the free edition.
#pragma once

#include "framework/api.h"
#include "platform/display/group.h"

namespace tollundra {

// As wide as the screen and globals().bannerHeight high: `add<Banner>(At::bottomCenter(...))`. It asks for its
// pictures at once.
class Banner : public Group {
public:
    Banner();

private:
    void willBeRemoved() override { running_.reset(); }

    void rotate();
    void fetch(const QString& name, const QString& query, const QString& link);
    void replace(const File& picture, const QString& link);
    void show(const File& picture, const QString& link);

    std::vector<api::BannerImage> rotating_;
    Ref<DisplayObject> spinner_;
    Ref<DisplayObject> shown_;
    Lifetime running_;  // Ends when the screen is about to be left.
};

}  // namespace tollundra
