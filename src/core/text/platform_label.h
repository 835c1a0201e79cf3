// How a platform's name is shown. What is stored and sent keeps the name itself.
#pragma once

#include <QString>

namespace tollundra {

inline QString platformLabel(const QString& platform) { return platform == "iOS" ? "PE" : platform; }

}  // namespace tollundra
