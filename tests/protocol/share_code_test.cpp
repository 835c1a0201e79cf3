/*
 * Checks that ids survive the way into a share link and back, and which kind of thing an id names.
 */
#include "protocol/share_code.h"

#include <gmock/gmock.h>

#include "support/printers.h"

namespace tollundra {
namespace {

TEST(ShareCode, EveryPaddingRoundTrips) {
    // After the s comes the reversed base64 of the id, with - for one padding sign and _ for two:
    // 58213 is NTgyMTM=, which gives MTMygTN-.
    for (const auto& [id, link] :
         {std::pair{"907", "tollundra://s3ATO"}, {"58213", "tollundra://sMTMygTN-"}, {"5", "tollundra://sQN_"}}) {
        EXPECT_EQ(shareLink(id), link);
        EXPECT_EQ(sharedId(link), id);
    }
}

TEST(ShareCode, TellsUploadsVideosAndOtherLinksApart) {
    // The scheme and the leading s are matched in either case.
    EXPECT_EQ(sharedId("TOLLUNDRA://S3ATO"), "907");
    EXPECT_FALSE(sharedId("tollundra://@steve"));
    EXPECT_EQ(sharedKind("907"), SharedKind::Upload);
    EXPECT_EQ(sharedKind(*sharedId(shareLink("a-9_Zq"))), SharedKind::Video);
    EXPECT_EQ(sharedKind("-_"), SharedKind::Invalid);
    EXPECT_EQ(sharedKind(""), SharedKind::Invalid);
}

}  // namespace
}  // namespace tollundra
