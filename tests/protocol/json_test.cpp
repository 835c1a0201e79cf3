/*
 * Checks how loosely typed JSON is read, and how broken JSON is told apart from text of another
 * kind. The optional readers return nothing where a value does not fit, so a missing flag differs
 * from a false one.
 */
#include "protocol/json.h"

#include <gmock/gmock.h>

#include "support/printers.h"

namespace tollundra {
namespace {

// The value travels in an array of one. The text must be valid JSON, since the result is
// dereferenced unchecked.
QJsonValue parsed(const QByteArray& text) { return json::parseArray('[' + text + ']')->at(0); }

TEST(Json, NumbersAndTextsStandInForEachOther) {
    EXPECT_EQ(json::integer(parsed(R"("-9223372036854775807")")), -9223372036854775807);
    // This is 2^53 + 1, which a double cannot hold, so the digits must not pass through one.
    EXPECT_EQ(json::integer(parsed("9007199254740993")), 9007199254740993);
    EXPECT_EQ(json::integer(parsed(R"("2.9")")), 2);
    // Counts are capped at a billion.
    EXPECT_EQ(json::count(parsed("1e12")), 1'000'000'000);
    EXPECT_EQ(json::text(parsed("1000000")), "1000000");
    EXPECT_EQ(json::text(parsed("1.8")), "1.8");
    for (const char* text : {R"("")", R"("12x")", R"("nan")", "1e300", "true", "null", "[]"}) {
        EXPECT_FALSE(json::optionalInteger(parsed(text))) << text;
    }
}

TEST(Json, FlagsComeInSeveralSpellings) {
    for (const char* text : {"true", R"("yes")", "1", R"("1")"}) EXPECT_EQ(json::optionalFlag(parsed(text)), true);
    for (const char* text : {"false", R"("no")", "0"}) EXPECT_EQ(json::optionalFlag(parsed(text)), false);
    for (const char* text : {"null", R"("maybe")"}) EXPECT_FALSE(json::optionalFlag(parsed(text)));
}

TEST(Json, UnreadableIsJsonThatTheReaderRefusesNotTextOfAnotherKind) {
    const QByteArray deep = QByteArray(50000, '[') + QByteArray(50000, ']');
    for (const QByteArray& text : {deep, R"({"a": )" + deep + "}", QByteArray(R"({"a": 1)"), QByteArray(" [1,]")}) {
        // Nothing is returned for text that begins as an object or array, even after a space, but
        // cannot be parsed; the other texts below give Undefined.
        EXPECT_FALSE(json::read(text)) << text.left(20).toStdString();
    }
    for (const char* text : {"", "Blocked", "<html>", "1"})
        EXPECT_EQ(json::read(text), QJsonValue(QJsonValue::Undefined)) << text;
    EXPECT_EQ(json::read(" {} "), QJsonObject());
    EXPECT_EQ(json::read("[[1]]\n"), QJsonArray{QJsonArray{1}});
}

TEST(Json, AListLeavesOutWhatDoesNotParse) {
    const auto id = [](const QJsonObject& object) { return json::optionalInteger(object["id"]); };
    // 7 is no object and {} has no id, so both drop out, while the text "3" counts as a number.
    EXPECT_THAT(json::list(parsed(R"([{"id":1}, 7, {}, {"id":"3"}])"), id), testing::ElementsAre(1, 3));
    EXPECT_FALSE(json::parseObject("[]"));
}

}  // namespace
}  // namespace tollundra
