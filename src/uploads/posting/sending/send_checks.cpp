/*
 * Looks for the first thing that keeps an upload from being sent and words it as an alert for the
 * user. The checks run in a fixed order and stop at the first hit, so the user gets one message at
 * a time. An empty result means that the form is in order.
 */
#include "uploads/posting/sending/send_checks.h"

#include "core/text/cuts.h"
#include "protocol/upload_form.h"
#include "uploads/posting/wording.h"

namespace tollundra::uploads {

std::optional<Alert> firstProblem(const UploadTarget& target, const FilledForm& form,
                                  const std::vector<PickedPicture>& pictures) {
    using upload_form::kMostDescriptionBytes;
    using upload_form::kMostTitleBytes;
    const Wording words = wordingOf(target.category);

    // Also true without any pictures, so a skin upload with none gets this message and not the one
    // about screenshots at the end.
    if (target.isSkin() && std::ranges::none_of(pictures, &PickedPicture::isSkin)) {
        return Alert{"Missing skin image",
                     "You have to include at least one usable skin image in your upload.\n\n"
                     "Required resolution 64x32 or 64x64."};
    }
    // A title equal to the placeholder counts as not filled in.
    if (form.title.isEmpty() || form.title == words.titlePlaceholder) {
        return Alert{"Missing " + words.missingTitle, "Please fill in the " + words.titleField};
    }
    if (form.lacksPort(target)) return Alert{"Missing port", "Please fill in the server port number."};
    // The limit is in bytes, not letters, and a title of exactly the limit still passes.
    if (byteCount(form.title) > kMostTitleBytes) {
        return Alert{words.longTitle + " too long",
                     QString("The %1 can be maximum %2 characters long.").arg(words.titleField).arg(kMostTitleBytes)};
    }
    if (form.description.isEmpty()) {
        return Alert{"Missing description", "Please fill in a description for the " + words.noun + '.'};
    }
    if (byteCount(form.description) > kMostDescriptionBytes) {
        return Alert{"Description too long",
                     QString("The description can not be longer than %1 characters.").arg(kMostDescriptionBytes)};
    }
    // The same field holds the version for a seed and the app section for other targets.
    if (!form.entry) {
        return target.isSeed() ? Alert{"Missing version", "You forgot to select the game version."}
                               : Alert{"Missing section", "You forgot to select the app section to upload to."};
    }
    if (form.lacksWorldType(target)) {
        return Alert{"Missing world type", "You forgot to select the world type of the seed"};
    }
    if (pictures.empty()) {
        return Alert{"Missing screenshot", "You have to include at least one image of the " + words.noun + '.'};
    }
    return std::nullopt;
}

}  // namespace tollundra::uploads
