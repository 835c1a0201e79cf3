// A lock between processes. The system releases it however its holder ends, so it can never go stale.
#pragma once

#include <QString>

namespace tollundra {

class FileLock {
public:
    // Makes the file where needed; the lock is not taken yet. Throws std::runtime_error when it cannot be opened.
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits while someone holds it alone.
    void share() const;
    // Waits while anyone else holds it.
    void take() const;
    [[nodiscard]] bool tryTake() const;

private:
    bool apply(int operation) const;

    int descriptor_;
};

}  // namespace tollundra
