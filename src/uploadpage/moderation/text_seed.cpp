/*
 * Decides by category and by pattern whether an upload's seed is text that has a number
 * equivalent.
 */
#include "uploadpage/moderation/text_seed.h"

#include <QRegularExpression>

#include "uploads/sections.h"

namespace tollundra::uploadpage {

bool isConvertible(const UploadRecord& upload) {
    using namespace uploads::category;
    // Matches the whole seed, so "-12", "1.5e3" and "0x1F" are numbers while "12a" is text.
    static const QRegularExpression kNumber(R"(^\s*[+-]?((\d+\.?\d*|\.\d+)(e[+-]?\d+)?|0x[\da-f]+)\s*$)",
                                            QRegularExpression::CaseInsensitiveOption);
    const QStringList withoutSeeds{kVideos, kCreations, kForum, kPrivate, kModerators, kReport, kOffTopic};
    return !withoutSeeds.contains(upload.category) && !kNumber.match(upload.seed).hasMatch();
}

}  // namespace tollundra::uploadpage
