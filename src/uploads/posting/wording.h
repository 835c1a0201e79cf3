// The words by which the upload window differs between categories.
#pragma once

#include <QString>

namespace tollundra::uploads {

struct Wording {
    // The form.
    QString titleLabel = "Subject:";
    QString titlePlaceholder = "Enter subject";
    QString descriptionLabel = "Message:";
    QString descriptionPlaceholder;

    // Parts of the alerts' sentences.
    QString noun = "upload";
    QString missingTitle = "subject";
    QString titleField = "subject";
    QString longTitle = "Subject";

    QString overlayNoun = "thread";
    QString thanks;
};

Wording wordingOf(const QString& categoryName);

}  // namespace tollundra::uploads
