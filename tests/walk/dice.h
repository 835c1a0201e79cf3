// The walk's source of chance.
#pragma once

#include <QRandomGenerator>
#include <numeric>
#include <vector>

namespace tollundra::walk {

// All rolls come from one generator, so the same seed gives the same results only if the calls
// come in the same order. One extra roll shifts all that follow.
class Dice {
public:
    explicit Dice(quint32 seed) : generator_(seed) {}

    // Gives 0 to count - 1, so `count` must be above zero and pick() needs at least one choice.
    int below(qsizetype count) { return generator_.bounded(static_cast<int>(count)); }
    double between(double least, double most) { return least + generator_.bounded(most - least); }
    bool chance(int percent) { return below(100) < percent; }

    template <class Choices>
    auto pick(const Choices& choices) {
        return *std::next(std::begin(choices), below(std::ssize(choices)));
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[below(std::ssize(choices))];
    }

    // An index, each as likely as its weight.
    size_t weighted(const std::vector<double>& weights) {
        // With weights 1, 0, 3 a roll of 0.5 gives index 0 and a roll of 1 gives index 2, passing
        // over the zero. The bound on `index` keeps rounding from running past the end.
        double left = between(0, std::accumulate(weights.begin(), weights.end(), 0.0));
        size_t index = 0;
        while (index + 1 < weights.size() && (left -= weights[index]) >= 0) ++index;
        return index;
    }

private:
    QRandomGenerator generator_;
};

}  // namespace tollundra::walk
