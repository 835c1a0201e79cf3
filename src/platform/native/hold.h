// Keeps a state of the system, such as the activity indicator, for as long as the value or a copy of it exists.
#pragma once

#include <functional>
#include <memory>

namespace tollundra {

class [[nodiscard]] Hold {
public:
    Hold() = default;

    void reset() { share_.reset(); }
    explicit operator bool() const { return share_ != nullptr; }

private:
    friend class HeldState;
    explicit Hold(std::shared_ptr<void> share) : share_(std::move(share)) {}

    std::shared_ptr<void> share_;
};

// The state behind holds. It begins with the first and ends with the last.
class HeldState {
public:
    // `begin` runs when nobody holds the state yet; what it returns is destroyed when the last hold ends.
    Hold hold(const std::function<std::shared_ptr<void>()>& begin) {
        std::shared_ptr<void> share = isHeld() ? share_.lock() : begin();
        share_ = share;
        return Hold(std::move(share));
    }

    bool isHeld() const { return !share_.expired(); }

private:
    std::weak_ptr<void> share_;
};

}  // namespace tollundra
