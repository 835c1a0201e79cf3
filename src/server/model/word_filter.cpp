#include "server/model/word_filter.h"

#include <QRegularExpression>

#include "protocol/json.h"

namespace tollundra::server {

bool isProfane(const Context& context, const QString& text) {
    // Names run their words together, so a capital after a small letter begins a new word too.
    static const QRegularExpression kWordBreak(R"(\P{L}+|(?<=\p{Ll})(?=\p{Lu}))");
    const QStringList words = text.split(kWordBreak, Qt::SkipEmptyParts);

    const QJsonValue lists = context.content.file("words");
    const auto occursIn = [](const auto& haystack) {
        return [&](const QString& entry) { return !entry.isEmpty() && haystack.contains(entry, Qt::CaseInsensitive); };
    };
    return std::ranges::any_of(json::texts(lists["anywhere"]), occursIn(text)) ||
           std::ranges::any_of(json::texts(lists["wholeWords"]), occursIn(words));
}

}  // namespace tollundra::server
