// What each of the host's files must hold, so that a slip in one stops the start instead of serving nonsense.
#pragma once

#include <QJsonValue>

namespace tollundra::server {

// Throws a Fault that names the first entry or key out of shape. Values are read as tolerantly as the server reads
// them: a number may stand for a text, and "yes" for true. The settings have a parser of their own.
void checkHostFile(const QString& name, const QJsonValue& value);

}  // namespace tollundra::server
