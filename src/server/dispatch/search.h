// Searching the entries of a host file.
#pragma once

#include "server/dispatch/subject.h"

namespace tollundra::server {

// Whether the call's `searchString` is part of the text under one of the keys, in any case.
bool matchesSearch(const Call& call, const QJsonObject& entry, const QStringList& keys);

}  // namespace tollundra::server
