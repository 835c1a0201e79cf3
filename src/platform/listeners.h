// Lists of owner-bound listeners, and the handle that ends a listener, timer or tween early.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/lifetime.h"

namespace tollundra {

// What a registry keeps for one entry: it is active until it is ended or its owner dies.
class Registration {
public:
    explicit Registration(Owner owner) : owner_(std::move(owner)) {}

    bool isActive() const { return owner_.isAlive(); }
    void end() { owner_ = {}; }

private:
    Owner owner_;
};

// Refers to a listener, timer or tween. Dropping the handle changes nothing, and cancelling is always safe.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Registration> registration) : registration_(std::move(registration)) {}

    bool isActive() const {
        const auto registration = registration_.lock();
        return registration && registration->isActive();
    }

    void cancel() const {
        if (const auto registration = registration_.lock()) registration->end();
    }

private:
    std::weak_ptr<Registration> registration_;
};

template <class Entry>
void dropInactive(std::vector<std::shared_ptr<Entry>>& entries) {
    std::erase_if(entries, [](const auto& entry) { return !entry->isActive(); });
}

template <class Signature>
class Listeners;

// Listeners are called oldest first. One added during a call does not hear it; one ended during it is skipped.
template <class Result, class... Args>
class Listeners<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    Handle add(Owner owner, Function function) {
        dropInactive(entries_);
        entries_.push_back(std::make_shared<Entry>(std::move(owner), std::move(function)));
        return Handle(entries_.back());
    }

    void clear() {
        for (const auto& entry : entries_) entry->end();
        entries_.clear();
    }

    bool isEmpty() const {
        return std::ranges::none_of(entries_, [](const auto& entry) { return entry->isActive(); });
    }

    void notify(Args... args) const {
        for (const auto& entry : Entries(entries_)) {
            if (entry->isActive()) entry->function(args...);
        }
    }

    // Calls the listeners until one returns true, and tells whether one did.
    bool offer(Args... args) const {
        return std::ranges::any_of(Entries(entries_),
                                   [&](const auto& entry) { return entry->isActive() && entry->function(args...); });
    }

private:
    struct Entry : Registration {
        Entry(Owner owner, Function listener) : Registration(std::move(owner)), function(std::move(listener)) {}
        Function function;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Entries entries_;
};

}  // namespace tollundra
