// The app's outward links: about, the maker's social pages, the store, and mails to a friend or the support.
#pragma once

#include "framework/screen/framed_screen.h"

namespace tollundra::media {

class MoreScreen : public FramedScreen {
public:
    MoreScreen();

private:
    void appendAction(const QString& label, const QString& icon, std::function<void()> action);
    void appendSpacer();

    TableView& table_;
};

}  // namespace tollundra::media
