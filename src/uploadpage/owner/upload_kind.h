// How the owner's menu and form speak of an upload.
#pragma once

#include "uploads/sections.h"

namespace tollundra::uploadpage {

struct UploadKind {
    QString word;
    QString titleLabel;
};

inline UploadKind kindOf(const QString& category) {
    if (category == uploads::category::kSeeds) return {"seed", "Seed:"};
    if (category == uploads::category::kCreations) return {"creation", "Header:"};
    if (category == uploads::category::kForum) return {"thread", "Subject:"};
    return {"upload", "Upload:"};
}

}  // namespace tollundra::uploadpage
