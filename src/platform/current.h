// How code deep in a screen finds the services of the one running app without having them handed down.
#pragma once

#include <cassert>

namespace tollundra {

// Makes the deriving object findable for as long as it exists. Each layer of the app has one such root object.
template <class Root>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static Root& current() {
        assert(instance_);
        return static_cast<Root&>(*instance_);
    }

protected:
    Current() {
        assert(!instance_);
        instance_ = this;
    }
    ~Current() { instance_ = nullptr; }

private:
    static inline Current* instance_ = nullptr;
};

}  // namespace tollundra
