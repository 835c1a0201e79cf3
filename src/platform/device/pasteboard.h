// The system's pasteboard.
#pragma once

#include <QString>

namespace tollundra {

class Pasteboard {
public:
    virtual ~Pasteboard() = default;

    // Links go as text too, which keeps the letter case of their share code.
    virtual void copy(const QString& text) = 0;
};

Pasteboard& pasteboard();

}  // namespace tollundra
