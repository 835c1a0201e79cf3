/*
 * Checks that ageLabel keeps the smaller unit up to and including the boundary: 3600 seconds are
 * still 60 minutes and 3601 are an hour, while 2 * 31556926 seconds already read as 2 years.
 */
#include "core/text/age.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace tollundra {
namespace {

TEST(AgeLabel, ChangesItsUnitJustAfterEachBoundary) {
    const std::vector<std::pair<qint64, QString>> cases{
        {60, "60s ago"},          {61, "1 minute ago"},        {3600, "60 minutes ago"},  {3601, "1 hour ago"},
        {86400, "24 hours ago"},  {86401, "Yesterday"},        {172801, "2 days ago"},    {2629743, "30 days ago"},
        {2629744, "1 month ago"}, {31556926, "12 months ago"}, {63113852, "2 years ago"},
    };
    for (const auto& [seconds, label] : cases) EXPECT_EQ(ageLabel(seconds), label);
}

}  // namespace
}  // namespace tollundra
