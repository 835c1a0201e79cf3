// A drawer above the platform tabs, which is pulled up to filter the upload list by a version of the game.
#pragma once

#include "framework/widgets/scroll_view.h"

namespace tollundra::uploads {

struct VersionsOptions {
    bool pageTable = false;  // The list has a cached page, which a choice drops.
};

// Places itself, and takes the category and the current version from the navigation state. Closed, its hidden panel
// lies where the platform tabs are and still takes touches, so it belongs behind them.
class VersionsDrawer : public Group {
public:
    explicit VersionsDrawer(const QString& platform, VersionsOptions options = {});

private:
    void addTab(const QString& version);
    void addChoices(const QStringList& versions, const QString& current);
    void addChoice(Group& block, int index, const QString& version, bool isCurrent);
    void choose(const QString& version) const;

    void followPanel(const ScrollEvent& event);
    void beginDrag();
    void handleTouch(const Touch& touch);
    void dragTo(double wanted);
    void release(double wanted);
    void bump();

    VersionsOptions options_;
    ScrollView& panel_;
    Rect& footLine_;
    double dragStart_ = 0;
    bool isPanelLocked_ = false;  // The touch scrolls the panel sideways.
    Transition slide_;
};

inline VersionsDrawer& makeVersions(Group& parent, const QString& platform, VersionsOptions options = {}) {
    return parent.add<VersionsDrawer>(platform, options);
}

}  // namespace tollundra::uploads
