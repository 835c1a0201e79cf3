/*
 * Pins down the escaping of form bodies in both directions, including the bodies that must be
 * refused.
 */
#include "protocol/escaping.h"

#include <gmock/gmock.h>

#include "support/printers.h"

namespace tollundra {
namespace {

TEST(Escaping, KeepsOnlyLettersDigitsAndUnderscores) {
    // Escapes are written with lower-case digits, and é as its two UTF-8 bytes; reading takes
    // either case and turns + into a space.
    EXPECT_EQ(urlEscape("1.8 Pre-release_é/"), "1%2e8%20Pre%2drelease_%c3%a9%2f");
    EXPECT_EQ(urlUnescape("1%2e8%20%C3%a9+"), "1.8 é+");
}

TEST(Escaping, AFormIsExactlyOneNamedField) {
    EXPECT_EQ(encodeForm({"getSeeds", "a+b/=="}), "getSeeds=a%2bb%2f%3d%3d");
    const auto field = decodeForm("getSeeds=a%2bb+c%3d");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->name, "getSeeds");
    EXPECT_EQ(field->value, "a+b c=");
    for (const char* body : {"", "getSeeds", "=x", "a=1&b=2"}) EXPECT_FALSE(decodeForm(body)) << body;
}

TEST(Escaping, AFormOfSeveralFieldsNamesEachOnce) {
    const QByteArray body = encodeFormFields({{"token", "a&b"}, {"identifier", "c=d"}});
    EXPECT_EQ(body, "token=a%26b&identifier=c%3dd");
    const QMap<QString, QByteArray> expected{{"token", "a&b"}, {"identifier", "c=d"}};
    EXPECT_EQ(decodeFormFields(body), expected);
    // Besides an empty body, a repeated name or one malformed field spoils the whole form.
    for (const char* unsound : {"", "a=1&a=2", "a=1&", "a=1&=2", "a"})
        EXPECT_FALSE(decodeFormFields(unsound)) << unsound;
}

}  // namespace
}  // namespace tollundra
