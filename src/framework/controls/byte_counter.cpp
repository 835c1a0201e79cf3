/*
 * Works out the rest anew from the whole text at each count: with a limit of 100, 98 bytes leave 2
 * and 103 leave -3. At exactly 0 the label keeps its own colour.
 */
#include "framework/controls/byte_counter.h"

#include "core/text/cuts.h"

namespace tollundra {
namespace {

constexpr QColor kTooLongColor{146, 42, 42};

}  // namespace

ByteCounter::ByteCounter(qsizetype mostBytes, Font font, QColor color)
    : Text({}, font, color), mostBytes_(mostBytes), ownColor_(color) {
    count({});
}

void ByteCounter::count(const QString& written) {
    const qsizetype left = mostBytes_ - byteCount(written);
    setText(QString("%1 characters left").arg(left));
    setColor(left < 0 ? kTooLongColor : ownColor_);
}

void ByteCounter::clear() {
    setText({});
    setColor(ownColor_);
}

}  // namespace tollundra
