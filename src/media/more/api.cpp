#include "media/more/api.h"

#include "core/globals.h"
#include "core/network/request.h"

namespace tollundra::media {

void api::hasEmailedExpress() { creator::send({"hasEmailedExpress", {{"nickname", globals().nickname}}}); }

}  // namespace tollundra::media
