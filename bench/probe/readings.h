// What a measured program can tell about itself. It prints each reading as one line, "name value".
#pragma once

#include <QFile>
#include <ctime>
#include <iostream>

namespace tollundra::bench {

inline void report(const char* name, double value) { std::cout << name << ' ' << value << '\n' << std::flush; }

// The milliseconds for which the calling thread has run. Unlike the wall clock, it leaves other programs' turns out.
inline double threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double threadTimeOf(const auto& work) {
    const double start = threadTime();
    work();
    return threadTime() - start;
}

// In megabytes: "VmRSS" is the resident memory, "VmHWM" its peak.
inline double memory(const QByteArray& field) {
    QFile file("/proc/self/status");
    file.open(QIODevice::ReadOnly);
    const QByteArray status = file.readAll();
    return status.mid(status.indexOf(field + ':')).simplified().split(' ').value(1).toDouble() / 1024;
}

}  // namespace tollundra::bench
