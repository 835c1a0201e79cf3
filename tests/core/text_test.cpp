/*
 * Pins down the text helpers by example: cutting, HTML entities, number and date formats, colours
 * and the profanity check. Most tests are tables of input and expected output, and many rows are
 * there for odd input whose result must stay as it is.
 */
#include <gtest/gtest.h>

#include "core/text/cuts.h"
#include "core/text/formatting.h"
#include "core/text/html.h"
#include "core/text/profanity.h"
#include "support/printers.h"

namespace tollundra {
namespace {

using namespace creator;

void expectAll(const std::function<QString(const QString&)>& function,
               std::initializer_list<std::pair<QString, QString>> cases) {
    for (const auto& [input, expected] : cases) EXPECT_EQ(function(input), expected) << input.toStdString();
}

TEST(Cuts, NeverSplitACharacter) {
    const QString text = "aé😀b";
    // One byte for a, two for é, four for the emoji and one for b.
    EXPECT_EQ(byteCount(text), 8);
    EXPECT_EQ(characterCount(text), 4);

    QStringList byBytes;
    for (int limit = 0; limit <= 8; ++limit) byBytes << cutToBytes(text, limit, "..");
    // Entry n is the cut at n bytes. Limits 3 to 6 all stop after é, as the emoji needs bytes 4 to
    // 7. The suffix is not counted against the limit, so even 0 gives the two dots.
    EXPECT_EQ(byBytes, QStringList({"..", "a..", "a..", "aé..", "aé..", "aé..", "aé..", "aé😀..", text}));
    EXPECT_EQ(cutToCharacters(text, 3, ".."), "aé😀..");
    EXPECT_EQ(cutToCharacters(text, 4, ".."), text);
}

TEST(Html, DecodesOnlyTheEntitiesItKnows) {
    expectAll(html_decode, {{"Tom &amp; Jerry &#38; Co", "Tom & Jerry & Co"},
                            {"&nbsp;&Eacute;&eacute;&oelig;", " Ééœ"},
                            {"caf&#233;", "café"},
                            {"&quot;&lt;&#x27;&#256;&;", "&quot;&lt;&#x27;&#256;&;"},
                            {"A & B &amp; C", "A & B &amp; C"},
                            {"&amp;amp; &", "&amp; &"}});
}

TEST(Html, EscapesMarkupAndBothQuotes) { EXPECT_EQ(htmlEscape("<a b='c\">&"), "&lt;a b=&#39;c&quot;&gt;&amp;"); }

TEST(Formatting, Numbers) {
    EXPECT_EQ(creator::round(1.23456, 3), 1.235);
    EXPECT_EQ(creator::round(2.7), 3);
    // Halves do not go up here, where std::round would give 3.
    EXPECT_EQ(creator::round(2.5), 2);
    EXPECT_EQ(creator::round(0.15, 1), 0.1);
    EXPECT_EQ(indentString(1234567, ' '), "1 234 567");
    EXPECT_EQ(indentString(-123456, ','), "-123,456");
    EXPECT_EQ(indentString("999", ','), "999");
}

TEST(Formatting, TextsAndDates) {
    EXPECT_EQ(split("a--b-", '-'), QStringList({"a", "", "b"}));
    // A piece counts only when a separator closes it, so the b is dropped.
    EXPECT_EQ(split("a-b", '-'), QStringList{"a"});
    expectAll(firstToUpper, {{"seed", "Seed"}, {"éclair", "éclair"}, {"", ""}});
    // Month 13 has no name and stays a number, while missing parts leave their places empty.
    expectAll(tocalendardate, {{"2013-12-01", "01 Dec, 2013"}, {"2013-13-01", "01 13, 2013"}, {"2013", " , 2013"}});
}

TEST(Formatting, Colours) {
    EXPECT_EQ(rgbToHex({255, 0, 10}), "#FF000A");
    EXPECT_EQ(hexToRgb("#1e3A5f"), QColor(30, 58, 95));
    for (const char* bad : {"000", "00000g", ""}) EXPECT_EQ(hexToRgb(bad), QColor(Qt::white)) << bad;
}

TEST(Profanity, ConvertsAsTheGameDoes) {
    // The values follow from multiplying by 31 and adding each UTF-8 byte: abc is (97 * 31 + 98) *
    // 31 + 99 = 96354. Longer texts wrap around at 32 bits and can turn negative.
    expectAll(profanity::convert,
              {{"abc", "96354"}, {"hello world", "1794106052"}, {"zzzzzzzz", "-1910022912"}, {"é", "6214"}, {"", "0"}});
}

TEST(Profanity, TakesOneStrongWordOrTwoMildOnes) {
    for (const char* text : {"grass speed", "pissing", "something", "Screw it", "a fuk"}) {
        // A text that is caught comes back as the number for the whole text; otherwise it comes
        // back unchanged.
        EXPECT_EQ(profanity::checkWord(text), profanity::convert(text)) << text;
    }
    // The same mild word twice does not count as two.
    for (const char* text : {"Glacier", "grass grass", "fuk"}) EXPECT_EQ(profanity::checkWord(text), text);
}

}  // namespace
}  // namespace tollundra
