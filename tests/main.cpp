// The entry point of every test program: Qt runs without a display.
#include <gmock/gmock.h>

#include <QApplication>

// The leak checker's record of dynamic thread-local blocks is wrong under this system's C library: depending on how
// the program happens to be laid out, it hands the checker a range that does not exist, and the check crashes at exit
// instead of reporting. Without that record the blocks are still scanned, as allocations of the dynamic linker.
extern "C" const char* __lsan_default_options() { return "intercept_tls_get_addr=0"; }

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
