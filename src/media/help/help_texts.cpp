/*
 * Parses the bundled help file into sections and topics. Nothing is kept between calls, so looking
 * up one answer reads the file again. If the file can't be read or isn't a JSON array, there are
 * no sections and every answer is empty.
 */
#include "media/help/help_texts.h"

#include "platform/files.h"
#include "protocol/json.h"

namespace tollundra::media {
namespace {

HelpTopic parseTopic(const QJsonObject& topic) {
    return {json::text(topic["id"]), json::text(topic["question"]), json::texts(topic["answer"]).join("\n\n")};
}

HelpSection parseSection(const QJsonObject& section) {
    return {json::text(section["heading"]), json::list(section["topics"], parseTopic)};
}

}  // namespace

std::vector<HelpSection> readHelp() {
    const QByteArray file = File::asset("help.json").read().value_or(QByteArray());
    return json::list(json::parseArray(file).value_or(QJsonArray()), parseSection);
}

QString answerTo(const QString& rowid) {
    for (const HelpSection& section : readHelp()) {
        // If two topics share an id, the first one in file order wins.
        const auto found = std::ranges::find(section.topics, rowid, &HelpTopic::rowid);
        if (found != section.topics.end()) return found->answer;
    }
    return {};
}

}  // namespace tollundra::media
