/*
 * Derives the files for icons, backgrounds and seen uploads from the names of sections and
 * platforms.
 */
#include "core/section_files.h"

namespace tollundra {
namespace {

// Raising it makes every installation fetch the icons anew.
constexpr int kSectionIconsVersion = 2;

File iconFile(const char* kind, const QString& key) {
    return File::temporary(QString("icons%1%2-%3.png").arg(kind).arg(kSectionIconsVersion).arg(key));
}

}  // namespace

// Names that differ only in case, spaces or signs share a key: "Mini Games" and "mini-games" both
// give "minigames".
QString fileKey(const QString& name) {
    QString key = name;
    key.removeIf([](QChar character) { return character.unicode() > 127 || !character.isLetterOrNumber(); });
    return key.toLower();
}

File sectionIconFile(const QString& section) { return iconFile("Sections", fileKey(section)); }

File platformIconFile(const QString& section, const QString& platform) {
    // No key contains "_", so the section and the platform cannot run together.
    return iconFile("Platforms", fileKey(section) + '_' + fileKey(platform));
}

File sectionBackgroundFile(const QString& section) { return File::temporary("custombg-" + fileKey(section) + ".jpg"); }

File seenListFile(const QString& name) { return File::documents(name.toLower() + ".txt"); }

}  // namespace tollundra
