// The reversible scrambling of request payloads and share codes. It hides nothing from anyone who looks.
#pragma once

#include <QByteArray>

namespace tollundra {

QByteArray b64encode(const QByteArray& bytes);

// Never fails: characters outside the alphabet are skipped and left-over bits dropped.
QByteArray b64decode(const QByteArray& text);

// Base64, reversed, with the padding moved back to the end.
QByteArray b64hash(const QByteArray& bytes);
QByteArray b64unhash(const QByteArray& text);

}  // namespace tollundra
