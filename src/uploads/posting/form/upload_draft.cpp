/*
 * Keeps an unsent upload as a JSON object in a file whose name is made of category and platform,
 * so drafts for different targets stay apart. `load` checks the stored choices against what the
 * target offers now.
 */
#include "uploads/posting/form/upload_draft.h"

#include "protocol/json.h"

namespace tollundra::uploads {
namespace {

File fileOf(const UploadTarget& target) {
    return File::documents("uploadcache_" + target.category + '_' + target.platform + ".txt");
}

int choiceAmong(size_t count, const QJsonValue& stored, int fallback) {
    const int choice = json::count(stored, fallback);
    // Choices count from 1, so `count` itself is allowed and 0 stays as none. With 3 entries, a
    // stored 3 is kept, while 4 or -1 gives the fallback.
    return choice >= 0 && std::cmp_less_equal(choice, count) ? choice : fallback;
}

}  // namespace

UploadDraft UploadDraft::blank(const UploadTarget& target) {
    return {.port = target.defaultPort(), .version = target.defaultEntry()};
}

std::optional<UploadDraft> UploadDraft::load(const UploadTarget& target) {
    const auto stored = json::parseObject(fileOf(target).read().value_or(QByteArray()));
    if (!stored) return std::nullopt;
    return UploadDraft{.title = json::text(stored->value("title")),
                       .description = json::text(stored->value("description")),
                       .port = json::text(stored->value("port"), target.defaultPort()),
                       .version = choiceAmong(target.entries.size(), stored->value("version"), target.defaultEntry()),
                       .worldType = choiceAmong(target.worldTypes.size(), stored->value("worldType"), 0)};
}

void UploadDraft::discard(const UploadTarget& target) { fileOf(target).remove(); }

bool UploadDraft::save(const UploadTarget& target) const {
    QJsonObject stored{{"title", title}, {"description", description}, {"version", version}, {"worldType", worldType}};
    // Without this key, `load` falls back to the target's default port.
    if (target.isServer()) stored.insert("port", port);
    return fileOf(target).write(json::serialize(stored));
}

}  // namespace tollundra::uploads
