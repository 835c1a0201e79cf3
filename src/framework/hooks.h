// What the framework asks of the features above it. The app fills these in at start-up.
#pragma once

#include <QString>

#include "platform/current.h"
#include "platform/lifetime.h"

namespace tollundra {

class Hooks : public Current<Hooks> {
public:
    Hooks() = default;

    Callback<void(const QString& category, const QString& platform)> openUploadWindow;
};

inline Hooks& hooks() { return Hooks::current(); }

}  // namespace tollundra
