// The database and the picture folders on a disk that fails them, each in a child process that ends with the outcome.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "server/failures.h"
#include "server/storage/store.h"

namespace tollundra {
namespace {

// From now on, each call of the system call `number` by this process fails with `error`, as a failing disk makes it;
// with `flags`, only those whose argument `argument` has one of them. It cannot be undone, so it is for a child that
// ends soon after.
void failCalls(int number, int error, unsigned argument = 0, std::uint32_t flags = 0) {
    // Past the failure, to the call that is let through.
    const __u8 toAllowed = flags == 0 ? 1 : 3;
    std::vector<sock_filter> filter{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(number), 0, toAllowed),
    };
    if (flags != 0) {
        // The argument's lower half, on a little-endian machine.
        const auto offset = static_cast<__u32>(offsetof(seccomp_data, args) + argument * sizeof(__u64));
        filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offset));
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, flags, 0, 1));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<unsigned>(error)));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{.len = static_cast<unsigned short>(filter.size()), .filter = filter.data()};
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

// How many of the new files that failed writes have put in place are left, when the folder never syncs: one written
// by a transaction of its own, one by a part of a transaction whose other part commits. kNoFailure when a write did not
// fail.
constexpr int kNoFailure = 100;
int filesLeftByFailedSyncs(const QString& dataDir) {
    server::Store store({.dataDir = dataDir, .durability = server::Durability::Unsynced});
    const QString folder = dataDir + "/synced";
    QDir().mkpath(folder);
    const server::Folder synced(folder);
    const auto writeNew = [&synced](const QString& name) {
        return [&synced, name](const server::Context& context) { context.write(synced, name, "picture"); };
    };
    // A folder is synced through a descriptor of its own, which then cannot be opened.
    failCalls(SYS_openat, EIO, 2, O_DIRECTORY);
    try {
        store.transact(writeNew("alone"));
        return kNoFailure;
    } catch (const server::Fault&) {
    }
    const auto failures = store.transactEach({writeNew("part"), [](const server::Context&) {}}, [] { return false; });
    if (!failures[0] || failures[1]) return kNoFailure;
    return static_cast<int>(synced.exists("alone")) + static_cast<int>(synced.exists("part"));
}

TEST(FailingDisk, AFileThatAFailedWriteLeftInPlaceGoesWithItsTransaction) {
    const QTemporaryDir folder;
    EXPECT_EXIT(std::_Exit(filesLeftByFailedSyncs(folder.path())), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tollundra
