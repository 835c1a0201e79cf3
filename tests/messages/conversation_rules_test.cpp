#include <gtest/gtest.h>

#include "messages/conversation/conversation.h"
#include "messages/conversation/message_rows.h"
#include "support/printers.h"

namespace tollundra::messages {
namespace {

TEST(MessageAge, ChangesItsUnitJustPastEachBound) {
    const std::pair<qint64, QString> cases[]{
        {0, "0s ago"},          {60, "60s ago"},          {61, "1 minute ago"},        {3600, "60 minutes ago"},
        {3601, "1 hour ago"},   {86400, "24 hours ago"},  {86401, "Yesterday"},        {172800, "Yesterday"},
        {172801, "2 days ago"}, {2629744, "1 month ago"}, {31556926, "12 months ago"}, {31556927, "1 year ago"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(messageAge(seconds), text);
}

TEST(Nicknames, LoseOneWholeItem) {
    const std::array<QString, 3> cases[]{{"Bo, Al, Cy", "Al", "Bo, Cy"},     {"Al, Bo", "Al", "Bo"},
                                         {"Bo, Alex, Al", "Al", "Bo, Alex"}, {"Al", "Al", ""},
                                         {"Hal, Bo", "al", "Hal, Bo"},       {"A.(l), Bo", "A.(l)", "Bo"}};
    for (const auto& [list, nickname, rest] : cases) EXPECT_EQ(withoutNickname(list, nickname), rest);
}

}  // namespace
}  // namespace tollundra::messages
