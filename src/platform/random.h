// The app's source of chance. Tests seed it; it is not for secrets.
#pragma once

#include <QRandomGenerator>

namespace tollundra {

class Random {
public:
    explicit Random(quint32 seed) : generator_(seed) {}

    void seed(quint32 seed) { generator_.seed(seed); }
    int between(int lowest, int highest) { return generator_.bounded(lowest, highest + 1); }

private:
    QRandomGenerator generator_;
};

// A whole number from `lowest` to `highest`, both included.
int randomBetween(int lowest, int highest);

}  // namespace tollundra
