/*
 * Checks the two steps from text to target: findLinks() picks links out of running text, and
 * parseLink() tells what one link names.
 */
#include "uploadpage/links/link_scan.h"

#include <gmock/gmock.h>

#include "protocol/share_code.h"
#include "support/printers.h"

namespace tollundra::uploadpage {
namespace {

using testing::ElementsAre;

TEST(LinkScan, FindsEveryLinkAsWritten) {
    EXPECT_THAT(findLinks("See TOLLundra://sQM_, (tollundra://u/my_tag).\ntollundra://sQM_ tollundra:// http://a"),
                ElementsAre("TOLLundra://sQM_", "tollundra://u/my_tag", "tollundra://sQM_"));
}

// Prefix and scheme ignore case, but a user's name keeps its own: U/MyTag gives MyTag. Links that
// name nothing known give a default LinkTarget.
TEST(LinkScan, TellsWhatALinkNames) {
    using Kind = LinkTarget::Kind;
    const std::vector<std::pair<QString, LinkTarget>> cases{
        {shareLink("1234"), {Kind::Upload, "1234"}},
        {shareLink("1234").chopped(1), {Kind::Upload, "1234"}},
        {shareLink("12e45678901"), {Kind::Video, "12e45678901"}},
        {"tollundra://U/MyTag", {Kind::User, "MyTag"}},
        {"Tollundra://@my_tag", {Kind::User, "my_tag"}},
        {shareLink("..."), {}},
        {"tollundra://s", {}},
        {"tollundra://other", {}},
    };
    for (const auto& [link, target] : cases) EXPECT_TRUE(parseLink(link) == target) << link.toStdString();
}

}  // namespace
}  // namespace tollundra::uploadpage
