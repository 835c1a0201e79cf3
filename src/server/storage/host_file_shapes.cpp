/*
 * Checks the parsed JSON of a host file by running a tree of small closures over it. Leaf checks
 * test one value; the list, map, record and either-or checks wrap other checks and extend the path
 * as they descend. The first mismatch throws a Fault that carries that path, so a normal return is
 * the only sign of success. The table of trees is looked up by file name, and the walk starts with
 * an empty path.
 */
#include "server/storage/host_file_shapes.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <functional>
#include <map>
#include <stdexcept>

#include "protocol/json.h"
#include "server/failures.h"

namespace tollundra::server {
namespace {

// Checks a value found at `at`, a path such as "[2].photo".
using Shape = std::function<void(const QJsonValue& value, const QString& at)>;

// The expectation completes a sentence: an empty path gives "the file must be a list", a nested
// one "[2].photo must be an object".
void require(bool holds, const QString& at, const char* expectation) {
    if (!holds) throw Fault((at.isEmpty() ? QString("the file") : at) + " must be " + expectation);
}

Shape text() {
    return
        [](const QJsonValue& value, const QString& at) { require(json::optionalText(value).has_value(), at, "text"); };
}

Shape number() {
    return [](const QJsonValue& value, const QString& at) {
        require(json::optionalNumber(value).has_value(), at, "a number");
    };
}

Shape flag() {
    return [](const QJsonValue& value, const QString& at) {
        require(json::optionalFlag(value).has_value(), at, "true or false");
    };
}

// What identifies an entry in addresses and in the database.
Shape id() {
    return [](const QJsonValue& value, const QString& at) {
        require(!json::text(value).isEmpty(), at, "a text or number that is not empty");
    };
}

Shape digits() {
    return [](const QJsonValue& value, const QString& at) {
        // The conversion yields 0 for text that is no whole number, is negative or overflows 64
        // bits, so this one comparison refuses those along with zero itself.
        require(json::text(value).toULongLong() > 0, at, "a positive whole number");
    };
}

Shape moment() {
    return [](const QJsonValue& value, const QString& at) {
        require(QDateTime::fromString(json::text(value), Qt::ISODate).isValid(), at, "a time in ISO 8601");
    };
}

Shape listOf(Shape each) {
    return [each = std::move(each)](const QJsonValue& value, const QString& at) {
        require(value.isArray(), at, "a list");
        const QJsonArray entries = value.toArray();
        // Entries count from 0: the third one is "[2]" at the top of a file and "buttons[2]" under
        // a key. An empty list passes.
        for (qsizetype i = 0; i < entries.size(); ++i) each(entries[i], QString("%1[%2]").arg(at).arg(i));
    };
}

// An object whose keys the host chooses.
Shape mapOf(Shape each) {
    return [each = std::move(each)](const QJsonValue& value, const QString& at) {
        require(value.isObject(), at, "an object");
        const QJsonObject entries = value.toObject();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            // Only values are checked, whatever the key. Nested maps chain their keys, as in
            // ["a"]["b"], which shows where a bad highscore lies.
            each(entry.value(), at + "[\"" + entry.key() + "\"]");
        }
    };
}

Shape either(Shape first, Shape second, const char* expectation) {
    return [=](const QJsonValue& value, const QString& at) {
        try {
            first(value, at);
        } catch (const Fault&) {
            // The second shape is tried only once the first has thrown. When both fail, their own
            // messages are dropped for one at the outer path: a bad name in a list of players is
            // reported as "players", not "players[1]".
            try {
                second(value, at);
            } catch (const Fault&) {
                require(false, at, expectation);
            }
        }
    };
}

struct Key {
    const char* name;
    Shape shape;
    // A key written as a plain pair, such as {"id", id()}, stays required; optional() clears this.
    bool isRequired = true;
};

Key optional(const char* name, Shape shape) { return {name, std::move(shape), false}; }

// An object with these keys, and perhaps others that nobody reads.
Shape record(std::vector<Key> keys) {
    return [keys = std::move(keys)](const QJsonValue& value, const QString& at) {
        require(value.isObject(), at, "an object");
        for (const Key& key : keys) {
            const QJsonValue member = value[QLatin1StringView(key.name)];
            const QString path = at.isEmpty() ? QString(key.name) : at + '.' + key.name;
            // Only an absent key is skipped. One that is present with null is not undefined, so it
            // still has to satisfy its shape, even when optional.
            if (member.isUndefined() && !key.isRequired) continue;
            require(!member.isUndefined(), path, "given");
            key.shape(member, path);
        }
    };
}

Shape button() { return record({optional("label", text()), optional("link", text())}); }

// Keys that a reader can do without, but not with a value of another kind.
std::vector<Key> optionalTexts(std::initializer_list<const char*> names) {
    std::vector<Key> keys;
    for (const char* name : names) keys.push_back(optional(name, text()));
    return keys;
}

// The text keys go to the end, and record() checks in order, so a fault in the keys passed first
// is the one reported.
std::vector<Key> with(std::vector<Key> keys, std::initializer_list<const char*> optionalTextNames) {
    std::ranges::move(optionalTexts(optionalTextNames), std::back_inserter(keys));
    return keys;
}

Shape channel() { return record(with({{"channelname", id()}}, {"name", "about", "thumbnailurl"})); }

Shape app() { return record(optionalTexts({"label", "img", "scheme", "link", "about"})); }

Shape miniGame() {
    return record(
        with({optional("gameid", id()), optional("highscore", flag())}, {"label", "img", "scheme", "link", "about"}));
}

// News and updates are found by their ids, in addresses and among those that have been announced.
Shape bulletins(std::vector<Key> keys, std::initializer_list<const char*> optionalTextNames) {
    // Put in front so that a missing or empty id is reported before any other slip in the entry.
    keys.insert(keys.begin(), {"id", id()});
    return listOf(record(with(std::move(keys), optionalTextNames)));
}

Shape gameServer() {
    return record(with({optional("players", either(listOf(text()), number(), "a list of names or a number")),
                        optional("maxPlayers", number()), optional("online", flag())},
                       {"name"}));
}

// The photo may be left out, but once given it needs its address, width and height: without the
// width, the first entry fails at "[0].photo.w".
Shape tweet() {
    return record(
        with({{"id", digits()}, optional("photo", record({{"address", text()}, {"w", number()}, {"h", number()}}))},
             {"name", "handle", "avatar", "text"}));
}

Shape video() {
    std::vector<Key> keys{{"id", id()}, optional("published", moment())};
    for (const char* name : {"seconds", "views", "favorites", "rating", "raters", "scene"}) {
        keys.push_back(optional(name, number()));
    }
    return record(with(std::move(keys), {"channelname", "category", "title", "description"}));
}

const std::map<QString, Shape>& shapes() {
    // Built on the first call and shared by later ones; the language makes that initialization
    // safe across threads. A record whose keys are all optional accepts an empty object, but not a
    // list.
    static const std::map<QString, Shape> kShapes{
        {"announcement", record(with({{"id", number()},
                                      optional("repeat", flag()),
                                      optional("alwaysShowNativePopup", flag()),
                                      optional("buttons", listOf(button()))},
                                     {"header", "message"}))},
        {"apps", record({optional("otherApps", mapOf(app())), optional("miniGames", listOf(miniGame()))})},
        {"banners", record(with({optional("constant", flag()),
                                 optional("rotating", listOf(record(optionalTexts({"image", "link"}))))},
                                {"link"}))},
        {"channels", record({optional("partners", listOf(channel())), optional("others", listOf(channel())),
                             optional("categories", listOf(record(optionalTexts({"label", "by"}))))})},
        {"commands",
         listOf(record(
             with({optional("commands", listOf(record(optionalTexts({"command", "description"}))))}, {"type"})))},
        {"game_servers", mapOf(gameServer())},
        {"highscores", mapOf(mapOf(number()))},
        {"news", bulletins({optional("img", flag())}, {"header", "date", "text", "platform", "link", "article"})},
        {"partner", record({optional("players", listOf(text()))})},
        {"tweets", listOf(tweet())},
        {"updates", bulletins({}, {"platform", "version", "date", "description", "link", "article"})},
        {"videos", listOf(video())},
        {"words", record({optional("anywhere", listOf(text())), optional("wholeWords", listOf(text()))})},
    };
    return kShapes;
}

}  // namespace

void checkHostFile(const QString& name, const QJsonValue& value) {
    // Must come before the lookup, since the table has no entry for the settings and they would
    // end in the logic_error below.
    if (name == "settings") return;
    const auto shape = shapes().find(name);
    // A name without an entry is a mistake in the calling code, not in the host's file, hence a
    // different exception type from the Fault that the shapes throw.
    if (shape == shapes().end()) throw std::logic_error("the host file " + name.toStdString() + " has no shape");
    shape->second(value, {});
}

}  // namespace tollundra::server
