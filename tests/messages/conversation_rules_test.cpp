#include <gtest/gtest.h>

#include "messages/conversation/conversation.h"
#include "support/printers.h"

namespace tollundra::messages {
namespace {

TEST(Nicknames, LoseOneWholeItem) {
    const std::array<QString, 3> cases[]{{"Bo, Al, Cy", "Al", "Bo, Cy"},     {"Al, Bo", "Al", "Bo"},
                                         {"Bo, Alex, Al", "Al", "Bo, Alex"}, {"Al", "Al", ""},
                                         {"Hal, Bo", "al", "Hal, Bo"},       {"A.(l), Bo", "A.(l)", "Bo"}};
    for (const auto& [list, nickname, rest] : cases) EXPECT_EQ(withoutNickname(list, nickname), rest);
}

}  // namespace
}  // namespace tollundra::messages
