// Telling the logged-in user from everybody else.
#pragma once

#include "core/globals.h"

namespace tollundra {

// A ghost and a viewer who is not logged in both lack an id, yet are not the same person.
inline bool isViewer(const QString& udid) { return !udid.isEmpty() && udid == globals().udid; }

}  // namespace tollundra
