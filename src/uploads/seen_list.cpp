#include "uploads/seen_list.h"

#include "core/section_files.h"
#include "uploads/sections.h"

namespace tollundra::uploads {
namespace {

QByteArray readText(const QString& key) { return seenListFile(key).read().value_or(QByteArray()); }

// The underscores keep 12 from being found in 112.
QByteArray entryOf(const QString& id) { return '_' + id.toUtf8() + '_'; }

}  // namespace

bool SeenList::contains(const QString& key, const QString& id) {
    if (!texts_.contains(key)) texts_.insert(key, readText(key));
    return texts_[key].contains(entryOf(id));
}

void SeenList::append(const QString& key, const QString& id) {
    // Read afresh, or entries that another screen has added meanwhile would be lost.
    QByteArray& text = texts_[key] = readText(key);
    if (text.contains(entryOf(id))) return;
    text += entryOf(id) + '\n';
    seenListFile(key).write(text);
}

QString SeenList::keyOf(const UploadRecord& upload) {
    return upload.category == category::kSeeds ? upload.platform : upload.category;
}

}  // namespace tollundra::uploads
