// The bar at the top of every screen, which slides away under the status bar while its list is scrolled down.
#pragma once

#include "framework/widgets/scroll_view.h"
#include "platform/display/text.h"

namespace tollundra {

struct ToolbarOptions {
    std::optional<QColor> color;  // By default that of the present section.
    double fontSize = 19;
    std::optional<double> headerX;  // The title's centre; by default the screen's.
    Ref<ScrollView> list;           // A tap on the bar scrolls it to its top.
    bool hiddenToolbar = false;     // The bar itself is not drawn; what lies on it is.
    bool passTouch = false;         // The bar itself takes no touches.
    bool line = false;              // A black line along the bottom edge.
};

// Until the list has been scrolled by `height`, the toolbar follows it at `speed` times its pace.
struct ToolbarSlowDown {
    double height = 0;
    double speed = 0;
};

class Toolbar : public Group {
public:
    static constexpr double kHeight = 64;
    // The title and the bar's buttons are centred on this line.
    static constexpr double kYCenter = 42;

    explicit Toolbar(const QString& title = {}, const ToolbarOptions& options = {});

    // The bar and whatever prolongs it downwards, such as the back of the sub-menu.
    Group& bg() const { return bg_; }
    // The title and the screen's buttons. They fade as the toolbar collapses.
    Group& contents() const { return contents_; }
    Rect& bar() const { return bar_; }
    Text& header() const { return header_; }

    // Keeps the title centred, and scales a long one down to leave room for the buttons.
    void setTitle(const QString& title);
    void setList(ScrollView& list) { list_ = list; }

    // Makes the toolbar collapse and come back as this list scrolls, in place of any list it followed before.
    void collapseWith(ScrollView& list, ToolbarSlowDown slowDown = {});

private:
    struct Tracking {
        double lastPosition = 0;
        double startPosition = 0;
        double lastStep = 0;
        bool following = false;
    };

    bool handleTouch(const Touch& touch);

    void animateToolbar(const ScrollEvent& event);
    void addStatusBarStrip();
    void follow();
    bool startsToFollow(double step) const;
    void snap();
    void slideTo(double y);
    void coverStatusBar(bool covered);
    double hiddenY() const;
    bool isListLongEnough() const;

    Group& bg_;
    Group& contents_;
    Rect& bar_;
    Text& header_;
    double headerScale_ = 1;
    Ref<ScrollView> list_;

    Ref<ScrollView> followed_;
    Handle scrollListener_;
    ToolbarSlowDown slowDown_;
    Tracking tracking_;
    Scoped<Rect> strip_;  // Stands in for the bar behind the status bar while the toolbar is away.
    bool statusBarIsCovered_ = false;
    Handle snap_;
    Handle stripFade_;
};

}  // namespace tollundra
