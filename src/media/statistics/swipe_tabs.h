// Lists side by side under a strip of labels. A swipe or a tap on a label leads from one to another.
#pragma once

#include "core/transitions.h"
#include "framework/widgets/table_view.h"

namespace tollundra::media {

class SwipeTabs : public Group {
public:
    // Fills the screen below `top`. `onChosen` hears of a tab when it has slid into place. Tabs count from 0.
    SwipeTabs(double top, const QStringList& labels, int current, Callback<void(int)> onChosen);

    int current() const { return current_; }
    TableView& table(int tab) const { return *tabs_[tab].table; }

private:
    // A group that rests at whole multiples of `pitch`.
    struct Track {
        void dragBy(double dx) const;
        // Where it should rest now that the finger has lifted; empty after too short a drag.
        std::optional<int> stopAfterDrag() const;
        void glide(BlockTouch blockTouch, Callback<void()> onArrival = {}) const;

        Group& group;
        double pitch;
        int last;
        int stop;
    };

    struct Tab {
        Ref<TableView> table;
        Ref<DisplayObject> label;
    };

    void addTab(const QString& label, double top);
    void touchPages(const Touch& touch);
    void endSwipe();
    void touchBand(const Touch& touch);
    void touchLabel(int tab, const Touch& touch);
    void slideTo(int tab);
    void markCurrent(int tab);

    int current_;
    Callback<void(int)> onChosen_;
    Track pages_;
    Rect& pageArea_;
    Rect& band_;
    Track strip_;
    Rect& underline_;
    std::vector<Tab> tabs_;
    double fingerX_ = 0;
    bool isSwiping_ = false;
};

}  // namespace tollundra::media
