// What the platform keeps for its native controls. The app reaches each control through its own header.
#pragma once

#include "platform/native/hold.h"
#include "platform/native/keyboard_focus.h"
#include "platform/native/web_page.h"

namespace tollundra {

class AlertStack;
class StatusBarView;

class NativeControls {
public:
    explicit NativeControls(Group& systemLayer);

    KeyboardFocus& focus() { return focus_; }
    StatusBarView& statusBar() { return *statusBar_; }
    Group& indicatorLayer() { return *indicatorLayer_; }
    HeldState& busy() { return busy_; }
    AlertStack& alerts() { return *alerts_; }

    // Without an engine, web views only remember their address.
    const WebEngine& webEngine() const { return webEngine_; }
    void setWebEngine(WebEngine engine) { webEngine_ = std::move(engine); }

private:
    // Back to front.
    KeyboardFocus focus_;
    Ref<StatusBarView> statusBar_;
    Ref<Group> indicatorLayer_;
    Ref<AlertStack> alerts_;

    HeldState busy_;
    WebEngine webEngine_;
};

NativeControls& nativeControls();

}  // namespace tollundra
