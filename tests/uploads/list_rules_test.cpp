/*
 * Tests three rules of the upload lists. Cutting titles and choosing banners are plain functions
 * of their arguments, checked against fixed inputs. The seen list keeps its entries in text files,
 * so its test uses the CoreTest fixture and reads those files back.
 */
#include "support/core_fixture.h"
#include "uploads/rows/title_cut.h"
#include "uploads/rows/upload_banner.h"
#include "uploads/seen_list.h"

namespace tollundra::uploads {
namespace {

TEST(TitleCut, ATextThatReachesTheLimitLosesItsLastCharacter) {
    EXPECT_EQ(cutTitle("abc", 4), "abc");
    EXPECT_EQ(cutTitle("abcd", 4), "abc...");
    // Characters count here, not UTF-16 units: the volcano takes two units, so a cut after three
    // units would lose the "c".
    EXPECT_EQ(cutTitle("ä🌋cde", 4), "ä🌋c...");
}

TEST(UploadBanners, DependOnTheListsSection) {
    using enum UploadStatus;
    struct Case {
        UploadRecord upload;
        const char* section;
        bool isNew;
        std::optional<BannerKind> banner;
    };
    // Sticky wins over Featured, and Pending shows in "myseeds" but not in "userseeds".
    const std::vector<Case> cases{
        {{.status = Featured, .userStickied = true}, "all", true, BannerKind::Sticky},
        {{.status = Featured}, "all", true, BannerKind::Featured},
        {{.status = Featured}, "userseeds", true, BannerKind::Featured},
        {{.status = Featured}, "featured", true, BannerKind::New},
        {{.status = Featured}, "featured", false, std::nullopt},
        {{.status = Pending}, "myseeds", true, BannerKind::Pending},
        {{.status = Pending}, "userseeds", true, std::nullopt},
        {{.status = Approved}, "myseeds", true, BannerKind::Approved},
        {{.status = Reported}, "myseeds", true, std::nullopt},
        {{.status = Approved}, "history", true, BannerKind::New},
    };
    for (const Case& entry : cases) {
        // The pointer difference prints the zero-based row of a failing case.
        EXPECT_EQ(bannerOf(entry.upload, entry.section, entry.isNew), entry.banner) << &entry - cases.data();
    }
}

using SeenLists = CoreTest;

TEST_F(SeenLists, MatchWholeIdsAndLoseNoOtherScreensEntries) {
    const auto seed = [](UploadId id) { return UploadRecord{.id = id, .category = "Seeds", .platform = "iOS"}; };
    SeenList early;
    EXPECT_FALSE(early.contains(seed(112)));

    SeenList().append(seed(112));
    SeenList().append({.id = 7, .category = "Creations", .platform = "iOS"});
    // `early` still gives its old answer, although the file now has 112.
    EXPECT_FALSE(early.contains(seed(112)));
    EXPECT_TRUE(SeenList().contains(seed(112)));
    // 12 is part of 112, and the underscores around an id keep the two apart.
    EXPECT_FALSE(SeenList().contains(seed(12)));

    early.append(seed(5));
    early.append(seed(5));
    // The second append of 5 adds nothing, and 112 survives although `early` never knew of it.
    EXPECT_EQ(File::documents("ios.txt").read(), "_112_\n_5_\n");
    EXPECT_EQ(File::documents("creations.txt").read(), "_7_\n");
}

}  // namespace
}  // namespace tollundra::uploads
