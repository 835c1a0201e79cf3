// Random values that an installation keeps, in files that only the user can read.
#pragma once

#include <QString>

namespace tollundra {

// 128 bits from the system's generator, in hexadecimal.
QString randomHex();

// Replaces the file atomically.
bool writePrivateFile(const QString& path, const QByteArray& bytes);

// The secret kept at `path`, made at first use. Throws std::runtime_error when it cannot be kept.
QString secretAt(const QString& path);

}  // namespace tollundra
