// The network between the walk's phone and its server, which has good spells and bad ones.
#pragma once

#include "support/community.h"
#include "support/wire.h"
#include "walk/dice.h"

namespace tollundra::walk {

class Weather {
public:
    using Log = std::function<void(const QString&)>;

    static constexpr Millis kLongestLag = 4s;

    Weather(const Community& community, quint32 seed, Log log)
        : community_(community), dice_(seed), log_(std::move(log)) {}

    // Requests are carried out one by one as they are sent, so that their order is the same in every run.
    void govern(Wire& wire);

    void change();
    void clearUp() { spell_ = {}; }

private:
    // In percent of the replies.
    struct Spell {
        int late = 0;
        int lost = 0;
        int garbled = 0;
    };

    HttpReply carry(const SeenRequest& request);
    HttpReply ask(const SeenRequest& request) const;

    const Community& community_;
    Dice dice_;
    Log log_;
    Spell spell_;
};

}  // namespace tollundra::walk
