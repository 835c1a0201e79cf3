/*
 * Makes the input of the walk, from plausible text to broken replies, with all chance drawn from
 * the Dice passed in. garbledBody() looks for JSON in a reply, plain first and then scrambled, and
 * hands it to garbledObject() or garbledArray(). These call garbled() for their parts, which comes
 * back to them for nested values and ends in oddValue() or oddNumber().
 */
#include "walk/mischief.h"

#include "protocol/json.h"
#include "protocol/scrambling.h"
#include "support/test_pictures.h"

namespace tollundra::walk {
namespace {

QJsonValue oddNumber(Dice& dice) {
    const double number =
        dice.pick({0.0, -1.0, 1.0, 0.5, 99.0, 1e6, 2147483647.0, -2147483648.0, 9.2e18, -9.2e18, 1e308});
    // Three in ten become text. With 19 digits 9.2e18 is written out as 9200000000000000000, not
    // with an exponent.
    return dice.chance(70) ? QJsonValue(number) : QJsonValue(QString::number(number, 'g', 19));
}

// About 25 in 100 are numbers, 22 are hostile texts, and the rest come from the list of other
// types.
QJsonValue oddValue(Dice& dice) {
    if (dice.chance(25)) return oddNumber(dice);
    if (dice.chance(30)) return hostileText(dice);
    return dice.pick<QJsonValue>({QJsonValue::Null, true, false, "", "yes", "no", QJsonArray(), QJsonObject(),
                                  QJsonArray{1, "two", QJsonObject()}, QJsonObject{{"id", 1}}});
}

QJsonObject garbledObject(Dice& dice, QJsonObject object) {
    // The keys are a copy, because the loop removes and replaces entries of `object`. That is a
    // copy as well, so the caller's object stays whole.
    const QStringList keys = object.keys();
    for (const QString& key : keys) {
        // Most of a reply lies in its lists, so they get more than their share.
        const bool isNested = object[key].isArray() || object[key].isObject();
        // A plain value among 2 keys is hit 60 times in 100, among 20 keys 15 times, so a small
        // object seldom gets through untouched.
        if (!dice.chance(isNested ? 50 : 10 + 100 / static_cast<int>(keys.size()))) continue;
        if (dice.chance(isNested ? 5 : 25)) {
            object.remove(key);
        } else {
            object[key] = garbled(dice, object.value(key));
        }
    }
    return object;
}

// The array must not be empty, as below() and first() need an element; both callers check this.
QJsonArray garbledArray(Dice& dice, const QJsonArray& array) {
    // A quarter of the arrays are cut short: one of five elements keeps 0 to 2, and one of a
    // single element ends up empty.
    const qsizetype kept = dice.chance(25) ? dice.below(std::min<qsizetype>(array.size(), 3)) : array.size();
    QJsonArray result;
    for (qsizetype index = 0; index < kept; ++index) {
        // Doubles the first element unchanged, which puts a repeated entry anywhere in the list.
        if (dice.chance(5)) result << array.first();
        result << (dice.chance(40) ? garbled(dice, array[index]) : array[index]);
    }
    return result;
}

std::optional<QByteArray> garbledJson(Dice& dice, const QByteArray& text) {
    // Text that is no JSON gives a null document, which is neither object nor array. The result is
    // then empty, and garbledBody() tries its next reading.
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isObject()) return json::serialize(garbledObject(dice, document.object()));
    if (document.isArray() && !document.array().isEmpty()) return json::serialize(garbledArray(dice, document.array()));
    return std::nullopt;
}

}  // namespace

QString plausibleText(Dice& dice) {
    if (dice.chance(35)) return "walker" + QString::number(dice.below(100'000));
    return dice.pick({"village", "a", "e", "Alex", "Morgan", "-4172144997902289642", "play.example.org", "25565",
                      "A jungle temple by the sea, with a ravine behind it.", "Thanks @alex, see tollundra://u/morgan",
                      "Look at https://example.org/map and #diamonds", "alex@example.org", "\"alex\"", "Line\nbreak"});
}

QString hostileText(Dice& dice) {
    // The longest of these, "wide " 260 times, has 1300 characters, enough for Walker::type() to
    // paste it.
    if (dice.chance(15)) return QString(dice.pick({"W", "wide ", "😀", "é"})).repeated(dice.pick({30, 260}));
    return dice.pick({" ",
                      "\n\n\n",
                      "'; DROP TABLE users; --",
                      "\"",
                      "%1 %2 %s %n %",
                      "<b><img src=x>&amp;",
                      "../../x",
                      "file:///etc/passwd",
                      "javascript:alert(1)",
                      "http://",
                      "tollundra://s",
                      "tollundra://u/",
                      "@",
                      "#",
                      "\\",
                      "a* OR (NEAR",
                      "👨‍👩‍👧‍👦🏳️‍🌈",
                      "\u202eשלום مرحبا\u202c",
                      "Z\u0351\u036b\u0343a\u0300\u0301",
                      "世界の種",
                      "-1",
                      "99999999999999999999",
                      "NaN",
                      "null",
                      "{\"a\":[",
                      "FFFFFF#00",
                      "0000-00-00 00:00:00"});
}

std::optional<QByteArray> pickedFile(Dice& dice) {
    // One roll in twelve cancels, one gives bytes that are no picture, one an absurd picture and
    // one extreme proportions. Two give a PNG 64 wide and 32 or 64 high, and the other half an
    // ordinary picture.
    switch (dice.below(12)) {
        case 0: return std::nullopt;
        case 1: return "no picture";
        case 2: return absurdPictureBytes();
        case 3: return pictureBytes(dice.pick<QSize>({{1, 1}, {3000, 2}, {2, 3000}}), "png");
        case 4:
        case 5: return pictureBytes({64, dice.pick({32, 64})}, "png");
        default: return pictureBytes(dice.pick<QSize>({{640, 360}, {360, 640}}));
    }
}

QJsonValue garbled(Dice& dice, const QJsonValue& value) {
    // This comes before the look at the type, so whole objects and lists can also turn into
    // something else.
    if (dice.chance(10)) return oddValue(dice);
    if (value.isObject()) return garbledObject(dice, value.toObject());
    if (value.isArray() && !value.toArray().isEmpty()) return garbledArray(dice, value.toArray());
    // An empty array ends here too, since garbledArray() cannot take it. Seven in ten numbers
    // become another odd number, which keeps the type plausible more often than not.
    return json::optionalNumber(value) && dice.chance(70) ? oddNumber(dice) : oddValue(dice);
}

QByteArray garbledBody(Dice& dice, const QByteArray& body) {
    if (dice.chance(90)) {
        if (const auto plain = garbledJson(dice, body)) return *plain;
        // The garbled JSON is scrambled again, so that the app can unscramble it and meets the
        // damage in its parser.
        if (const auto scrambled = garbledJson(dice, b64unhash(body))) return b64hash(*scrambled);
    }
    // Reached by one body in ten, and by those without usable JSON. Of these 30 in 100 become
    // hostile text, 21 a picked file, with a cancelled pick as an empty body, and 49 one of the
    // fixed replies.
    if (dice.chance(30)) return hostileText(dice).toUtf8();
    if (dice.chance(30)) return pickedFile(dice).value_or("");
    return dice.pick({"", "[]", "{}", "[{}]", "0", "-1", "2147483647", "yes", "no", "<html>Bad gateway</html>"});
}

}  // namespace tollundra::walk
