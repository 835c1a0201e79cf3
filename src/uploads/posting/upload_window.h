// The window in which an upload is posted. It is no screen: it slides up over whichever one shows, and goes with it.
#pragma once

#include <QString>

namespace tollundra::uploads {

// `platform` is one of the category's, or "All".
void makeWindow(const QString& category, const QString& platform);

}  // namespace tollundra::uploads
