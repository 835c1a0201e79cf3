// The one mechanism that keeps a callback from outliving what it touches: every callback names an owner, and whatever
// is kept but not owned is a weak reference.
#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

namespace tollundra {

// Something that can own callbacks and be referred to weakly. It may die before it is destroyed.
class Mortal {
public:
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;

    bool isAlive() const { return *alive_; }

protected:
    Mortal() = default;
    ~Mortal() { die(); }

    void die() { *alive_ = false; }
    void beReborn() { alive_ = std::make_shared<bool>(true); }

private:
    friend class Owner;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The owner for things that are not display objects: derive from it, or keep one as a member.
class Lifetime : public Mortal {
public:
    // Ends everything bound to this lifetime so far. What is bound afterwards lives on.
    void reset() {
        die();
        beReborn();
    }
};

// Tells whether a Mortal still lives. Converts implicitly, so that `*this` is all a caller writes.
class Owner {
public:
    Owner() = default;
    Owner(const Mortal& mortal) : alive_(mortal.alive_) {}

    bool isAlive() const { return alive_ && *alive_; }
    // True once the Mortal this names has died; false for an owner that names nothing.
    bool hasDied() const { return alive_ && !*alive_; }

private:
    std::shared_ptr<const bool> alive_;
};

// Stops the program, naming the type by the pointer to it, which typeid takes while the type is still incomplete.
[[noreturn]] void reachedThroughDeadRef(const std::type_info& pointer);

// A pointer to a Mortal that reads as empty once the object is dead. Reaching through one that is empty stops the
// program, in every build: test it, or use get().
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : object_(&object), owner_(object) {}
    Ref(T* object) : object_(object), owner_(object ? Owner(*object) : Owner()) {}

    T* get() const { return owner_.isAlive() ? object_ : nullptr; }
    explicit operator bool() const { return owner_.isAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!owner_.isAlive()) [[unlikely]]
            reachedThroughDeadRef(typeid(T*));
        return *object_;
    }

private:
    T* object_ = nullptr;
    Owner owner_;
};

template <class Signature>
class Callback;

// A function bound to an owner, written `{*this, [this] { ... }}`. Calling one that is empty, or whose owner has
// died, does nothing and gives a default result.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    Callback() = default;
    Callback(Owner owner, Function function)
        : owner_(std::move(owner)),
          function_(function ? std::make_shared<const Function>(std::move(function)) : nullptr) {}

    explicit operator bool() const { return function_ && owner_.isAlive(); }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const auto running = function_;  // The function may replace or destroy this callback.
        return (*running)(std::forward<Args>(args)...);
    }

private:
    Owner owner_;
    std::shared_ptr<const Function> function_;
};

}  // namespace tollundra
