// The host's list of unwanted words, words.json.
#pragma once

#include "server/storage/context.h"

namespace tollundra::server {

bool isProfane(const Context& context, const QString& text);

}  // namespace tollundra::server
