// What must be in order before an upload is sent.
#pragma once

#include "platform/native/alert.h"
#include "uploads/posting/form/filled_form.h"
#include "uploads/posting/images/picked_picture.h"

namespace tollundra::uploads {

// The title and message that name the first thing missing or too long.
std::optional<Alert> firstProblem(const UploadTarget& target, const FilledForm& form,
                                  const std::vector<PickedPicture>& pictures);

}  // namespace tollundra::uploads
