// Uses the app through its pointer, one frame at a time and as fast as the frames are made.
#pragma once

#include "app/launch/desktop_app.h"
#include "framework/widgets/table_view.h"

namespace tollundra::bench {

// The list of the screen that shows; null when it has none.
TableView* currentList();

class User {
public:
    // Hears the milliseconds that a frame took.
    using OnFrame = std::function<void(double)>;
    enum class Way { Down = -1, Up = 1 };

    // Returns once the upload list has settled.
    User(DesktopApp& app, ManualTicker& ticker);

    // Throws when the screen has none.
    TableView& list() const;

    // Drags the list at `speed` units a frame, as far as a thumb reaches. Reports the frames in which it moved.
    void stroke(Way way, double speed, const OnFrame& onFrame = {});
    // Jumps from page to page until the list has that many rows.
    void loadRows(size_t count);
    void jumpTo(double position);

    // Taps the list's row at this height of the screen, and reports the frames of the transition.
    void openUpload(double y, const OnFrame& onFrame = {});
    void goBack();

private:
    // The frame itself, its paint, and the replies to whatever it asked for. Gives this thread's time for all of that.
    double step();
    void settle();
    void changeScreen(QPointF tap, const QString& target, const OnFrame& onFrame);

    DesktopApp& app_;
    ManualTicker& ticker_;
};

}  // namespace tollundra::bench
