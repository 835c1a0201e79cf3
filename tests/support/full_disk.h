// While it lives, no file of a process can be written past its first `bytes`: writes fail as on a full disk.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tollundra {

class FullDisk {
public:
    // Another process than this one must itself ignore SIGXFSZ.
    explicit FullDisk(rlim_t bytes = 0, pid_t process = 0) : process_(process) {
        prlimit(process_, RLIMIT_FSIZE, nullptr, &before_);
        const rlimit full{bytes, before_.rlim_max};
        prlimit(process_, RLIMIT_FSIZE, &full, nullptr);
    }

    ~FullDisk() {
        prlimit(process_, RLIMIT_FSIZE, &before_, nullptr);
        std::signal(SIGXFSZ, handler_);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    pid_t process_;
    rlimit before_{};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace tollundra
