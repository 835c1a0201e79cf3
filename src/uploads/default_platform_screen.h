// Choosing the platform on which the upload lists open.
#pragma once

#include "framework/screen/framed_screen.h"

namespace tollundra::uploads {

class DefaultPlatformScreen : public FramedScreen {
public:
    DefaultPlatformScreen();

private:
    void choose(const QString& platform);
    void markStoredPlatform() const;

    TableView& list_;
};

}  // namespace tollundra::uploads
