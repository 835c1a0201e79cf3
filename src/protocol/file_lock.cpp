/*
 * Wraps flock() on a descriptor held for the object's life; closing it gives up the lock.
 * O_CLOEXEC keeps programs started from here from inheriting the descriptor, and the lock with it.
 */
#include "protocol/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <system_error>

namespace tollundra {

FileLock::FileLock(const QString& path)
    : descriptor_(open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path.toStdString());
}

FileLock::~FileLock() { close(descriptor_); }

void FileLock::share() const { apply(LOCK_SH); }
void FileLock::take() const { apply(LOCK_EX); }
bool FileLock::tryTake() const { return apply(LOCK_EX | LOCK_NB); }

bool FileLock::apply(int operation) const {
    // A signal can interrupt the wait, which then starts again.
    while (flock(descriptor_, operation) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

}  // namespace tollundra
