// The disguise of the app's own files: not secret, only not readable at a glance.
#pragma once

#include <QByteArray>

namespace tollundra {

// A random lower-case letter after every character of an ASCII text.
QByteArray addFillers(const QByteArray& text);

// Every other character, from the first on.
QByteArray dropFillers(const QByteArray& filled);

}  // namespace tollundra
