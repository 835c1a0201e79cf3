// The questions of "Guess the best seed".
#pragma once

#include <array>

#include "core/network/request.h"
#include "core/records/upload_record.h"

namespace tollundra::media {

using TriviaQuestion = std::array<UploadRecord, 2>;

namespace api {

void getTriviaSeeds(const Owner& owner, OnReply<TriviaQuestion> done);

}  // namespace api
}  // namespace tollundra::media
