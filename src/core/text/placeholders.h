// Filling in the server's templates for mails and posts.
#pragma once

#include <QHash>
#include <QString>

namespace tollundra {

// Replaces each "<name>" that has a value. In one pass, so a value may itself hold something like a placeholder.
QString fillPlaceholders(const QString& pattern, const QHash<QString, QString>& values);

}  // namespace tollundra
