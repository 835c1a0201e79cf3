#include "protocol/scrambling.h"

#include <algorithm>

namespace tollundra {
namespace {

bool isPadding(char c) { return c == '='; }

}  // namespace

QByteArray b64encode(const QByteArray& bytes) { return bytes.toBase64(); }

QByteArray b64decode(const QByteArray& text) { return QByteArray::fromBase64(text); }

QByteArray b64hash(const QByteArray& bytes) {
    QByteArray text = b64encode(bytes);
    std::ranges::reverse(text);
    if (!std::ranges::all_of(bytes, isPadding)) {
        std::rotate(text.begin(), std::ranges::find_if_not(text, isPadding), text.end());
    }
    return text;
}

QByteArray b64unhash(const QByteArray& text) {
    // Decoding skips the padding wherever it stands, so it need not be moved back.
    QByteArray reversed = text;
    std::ranges::reverse(reversed);
    return b64decode(reversed);
}

}  // namespace tollundra
