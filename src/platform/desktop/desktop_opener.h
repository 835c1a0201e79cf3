// Opens addresses with the desktop's own opener. The app's links never leave the app.
#pragma once

#include "platform/device/opener.h"
#include "platform/lifetime.h"

namespace tollundra {

class DesktopOpener final : public Opener, private Lifetime {
public:
    bool open(const QString& address) override;
};

}  // namespace tollundra
