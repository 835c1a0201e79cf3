// The label beside a text box that tells how much more may be written.
#pragma once

#include "platform/display/text.h"

namespace tollundra {

// It counts bytes, as the server does, although it speaks of characters. Past the limit it is red and negative.
class ByteCounter : public Text {
public:
    ByteCounter(qsizetype mostBytes, Font font, QColor color);

    void count(const QString& written);
    // Says nothing, in its own colour, until the next count.
    void clear();

private:
    qsizetype mostBytes_;
    QColor ownColor_;
};

}  // namespace tollundra
