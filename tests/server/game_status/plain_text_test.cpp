#include "server/game_status/plain_text.h"

#include <QJsonDocument>

#include "server/game_status/status.h"

namespace tollundra::server {
namespace {

QJsonValue parsed(const QByteArray& json) { return QJsonDocument::fromJson("[" + json + "]").array()[0]; }

// A translation that puts in its one argument twice, which is the same translation again, `levels` deep.
QByteArray doubling(const QByteArray& innermost, int levels) {
    QByteArray component = innermost;
    for (int i = 0; i < levels; ++i) component = R"({"translate": "%1$s%1$s", "with": [)" + component + "]}";
    return component;
}

TEST(PlainText, DropsFormattingCodesAndGathersTheLines) {
    const struct {
        QString formatted;
        QString plain;
    } cases[] = {
        {QStringLiteral("\u00A7aOak \u00A7l\u00A7nValley\u00A7r"), "Oak Valley"},
        {"  Two\n\t lines \r\n", "Two lines"},
        // A hex colour is a run of codes.
        {QStringLiteral("\u00A7x\u00A7f\u00A7f\u00A70\u00A70\u00A70\u00A70Red"), "Red"},
        // A code on a character of two units takes both.
        {QStringLiteral("A\u00A7\U0001F600B"), "AB"},
        {QStringLiteral("ends \u00A7"), "ends"},
        {"bell\x07 here", "bell here"},
        {QString(300, 'x'), QString(200, 'x')},
    };
    for (const auto& each : cases) EXPECT_EQ(plainText(each.formatted), each.plain) << each.formatted.toStdString();
    // A cut keeps whole characters.
    EXPECT_EQ(plainText(QString(199, 'x') + QStringLiteral("\U0001F600\U0001F600")),
              QString(199, 'x') + QStringLiteral("\U0001F600"));
}

TEST(PlainText, FlattensTextComponents) {
    const struct {
        QByteArray component;
        QString plain;
    } cases[] = {
        {R"("A \u00a7cserver")", "A server"},
        {R"({"text": "Oak", "bold": true, "extra": [{"text": " Valley", "color": "red"}, "!", 7]})", "Oak Valley!7"},
        {R"([{"text": "A"}, ["B", {"text": "C", "extra": ["D"]}]])", "ABCD"},
        {R"({"translate": "welcome.%s.to.%2$s", "with": ["you", {"text": "Oak"}]})", "welcome.you.to.Oak"},
        {R"({"translate": "multiplayer.status", "fallback": "Fallback", "with": ["x"]})", "Fallback"},
        {R"({"translate": "100%% of %s and %5$s"})", "100% of and"},
        {R"({"color": "red", "extra": [{"text": "only extra"}]})", "only extra"},
        {R"({"text": "\u00a7lBold\nsecond line"})", "Bold second line"},
        {"null", ""},
        {R"({"text": {"text": "nested text"}})", "nested text"},
        // Twice as long at every level, and then as long to walk when nothing of it is text: cut off all the same.
        {doubling(R"("x")", 30), QString(kLongestName, 'x')},
        {doubling(R"("")", 30), ""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(plainText(parsed(each.component)), each.plain) << each.component.left(100).toStdString();
}

TEST(PlainText, CutsOffComponentsNestedTooDeep) {
    QByteArray deep = R"("deep")";
    for (int i = 0; i < 40; ++i) deep = R"({"text": "a", "extra": [)" + deep + "]}";
    EXPECT_EQ(plainText(parsed(deep)), QString(16, 'a'));
}

}  // namespace
}  // namespace tollundra::server
