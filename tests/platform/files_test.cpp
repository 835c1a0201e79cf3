#include "platform/files.h"

#include "support/platform_fixture.h"

namespace tollundra {
namespace {

using Files = PlatformTest;

TEST_F(Files, NoNameLeavesItsFolder) {
    const std::pair<QString, QString> cases[] = {
        {"uploads-7 é.png", "uploads-7 é.png"}, {"../a/b", "..%2Fa%2Fb"}, {"a\\b\n", "a%5Cb%0A"}, {"..", "%2E%2E"}};
    for (const auto& [name, safe] : cases) EXPECT_EQ(File::temporary(name).name(), safe);

    const File wordy = File::temporary("pp-" + QString("😀").repeated(300) + ".png");
    EXPECT_TRUE(wordy.write("x"));
    EXPECT_EQ(filesIn(Folder::Temporary), std::vector{wordy});
}

TEST_F(Files, MovingReplacesTheTargetAndSparesTheFileItself) {
    const File source = File::temporary("a");
    const File target = File::documents("b");
    source.write("new");
    target.write("old");

    EXPECT_TRUE(source.moveTo(source));
    EXPECT_TRUE(source.moveTo(target));
    EXPECT_FALSE(source.moveTo(target));
    EXPECT_EQ(target.read(), "new");
}

}  // namespace
}  // namespace tollundra
