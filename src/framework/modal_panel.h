// A panel that comes over a screen, keeps all touches from it, and removes itself when it has closed. Derive from it
// or add one, and draw into content(): `screen.add<ModalPanel>(ModalOptions{.veil = black(150)}).content().add<...>`.
#pragma once

#include "platform/display/color.h"
#include "platform/display/group.h"
#include "platform/time/tween.h"

namespace tollundra {

struct ModalOptions {
    enum class Entrance {
        Slide,    // The content comes up from below; the backdrop fades in.
        Uncover,  // The same, but the backdrop is uncovered from the foot in step with the content.
        Fade,
    };

    Entrance entrance = Entrance::Slide;
    Millis time = 200ms;
    Ease ease = Ease::InOutQuad;
    std::optional<double> travel;  // How far the content slides; by default the screen's height.

    Ref<DisplayObject> blurred;  // A blurred still of this lies under the veil.
    QColor veil = kTransparent;
    bool closesOnTouchOutside = false;  // For a touch that ends where the content does not take it.
};

// Starts to come in as it is made. Touches are blocked while it moves.
class ModalPanel : public Group {
public:
    explicit ModalPanel(ModalOptions options = {});

    // In screen coordinates once the panel is in.
    Group& content() const { return content_; }

    // The owner for replies and timers that are of no use once the panel has begun to close.
    const Mortal& whileOpen() const { return whileOpen_; }

    // `onClosed` runs after the removal. Closing twice is harmless.
    void close(Callback<void()> onClosed = {});

private:
    struct Opening : Mortal {
        using Mortal::die;
    };

    void drawBackdrop();
    void moveTowards(double shown, Callback<void()> onArrival);
    // From 0, out of sight, to 1.
    void show(double shown);

    ModalOptions options_;
    Group& backdrop_;
    Group& content_;
    Opening whileOpen_;
    double shown_ = 0;
    Handle movement_;
    Scoped<DisplayObject> blocker_;
};

}  // namespace tollundra
