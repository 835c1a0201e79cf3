// Asking before something is done.
#pragma once

#include "core/alerts/alerts.h"

namespace tollundra::creator {

// An alert whose first button declines and whose second accepts.
void confirm(const QString& title, const QString& message, const QStringList& buttons, Callback<void()> onAccepted);

}  // namespace tollundra::creator
