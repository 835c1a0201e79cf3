/*
 * Checks how collapseLineBreaks() thins out runs of line breaks in typed text.
 */
#include "uploadpage/comments/comment.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace tollundra::uploadpage {
namespace {

// Six breaks become four, not two, so a run is not thinned until it is short. \r and \n count
// singly: \r\n\r\n is four characters and loses its first \n.
TEST(CommentText, LosesOneLineBreakInThreeAtEachPass) {
    const std::vector<std::pair<QString, QString>> cases{
        {"a\n\nb", "a\n\nb"},
        {"a\n\n\nb", "a\n\nb"},
        {"\n\n\n\n\n\n", "\n\n\n\n"},
        {"\r\n\r\n", "\r\r\n"},
    };
    for (const auto& [typed, sent] : cases) EXPECT_EQ(collapseLineBreaks(typed), sent);
}

}  // namespace
}  // namespace tollundra::uploadpage
