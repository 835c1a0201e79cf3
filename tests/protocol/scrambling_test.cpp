/*
 * Checks the scrambling and its reverse on short inputs: "ab" is YWI= in base64, whose letters are
 * turned round to IWY before the = follows.
 */
#include "protocol/scrambling.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace tollundra {
namespace {

TEST(Scrambling, IsReversedBase64WithThePaddingLast) {
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"abc", "jJWY"}, {"ab", "IWY="}, {"a", "QY=="}, {"=", "==QP"}, {"", ""}};
    for (const auto& [plain, scrambled] : cases) {
        EXPECT_EQ(b64hash(plain), scrambled);
        EXPECT_EQ(b64unhash(scrambled), plain);
    }
}

TEST(Scrambling, DecodingSkipsWhatIsNotBase64) {
    EXPECT_EQ(b64decode("Y W\nJ=j!"), "abc");
    // The fifth letter carries only 6 bits, too few for a byte, and is dropped.
    EXPECT_EQ(b64decode("YWJjZ"), "abc");
}

}  // namespace
}  // namespace tollundra
