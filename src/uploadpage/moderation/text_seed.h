// Which uploads a moderator may give the number that the game makes of their text.
#pragma once

#include "core/records/upload_record.h"

namespace tollundra::uploadpage {

bool isConvertible(const UploadRecord& upload);

}  // namespace tollundra::uploadpage
