// The database and the picture folders on a disk whose writes fail, each in a child process that ends with the outcome.
#include <gmock/gmock.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <QTemporaryDir>
#include <cstddef>
#include <cstring>

#include "server/failures.h"
#include "server/storage/database.h"

namespace tollundra {
namespace {

// From now on, each call of the system call `number` by this process fails with `error`, as a failing disk makes it.
// It cannot be undone, so it is for a child that ends soon after.
void failCalls(int number, int error) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(number), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<unsigned>(error)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{.len = std::size(filter), .filter = filter};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        std::_Exit(EXIT_FAILURE);
    }
}

enum Told { Stored = 10, DiskFull, OtherFailure };

// How a commit whose writes fail with `error` is told, on a host that bounds the size of files.
Told toldCommit(const QString& path, int error) {
    server::Database db(path, server::Durability::Synced);
    db.runScript("CREATE TABLE marks (n)");
    rlimit fileSize{};
    getrlimit(RLIMIT_FSIZE, &fileSize);
    fileSize.rlim_cur = 1 << 30;
    setrlimit(RLIMIT_FSIZE, &fileSize);
    failCalls(SYS_pwrite64, error);
    try {
        db.transact([&] { db.run(server::Sql("INSERT INTO marks VALUES (1)")); });
    } catch (const server::DiskFull&) {
        return DiskFull;
    } catch (const std::exception&) {
        return OtherFailure;
    }
    return Stored;
}

TEST(FailingDisk, OnlyAWriteThatFindsNoRoomIsAFullDisk) {
    const struct {
        int error;
        Told told;
    } cases[] = {{ENOSPC, DiskFull}, {EDQUOT, DiskFull}, {EFBIG, DiskFull}, {EIO, OtherFailure}};
    for (const auto& [error, told] : cases) {
        const QTemporaryDir folder;
        EXPECT_EXIT(std::_Exit(toldCommit(folder.path() + "/tollundra.db", error)), testing::ExitedWithCode(told), "")
            << std::strerror(error);
    }
}

}  // namespace
}  // namespace tollundra
