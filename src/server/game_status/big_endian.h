// Numbers as the game's protocols write them: most significant byte first.
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace tollundra::server {

template <typename Number>
void appendBigEndian(QByteArray& bytes, Number value) {
    char raw[sizeof(Number)];
    qToBigEndian(value, raw);
    bytes.append(raw, sizeof(Number));
}

}  // namespace tollundra::server
