// A drum of labels that is turned by dragging, by the mouse wheel or by a tap on one of them, and rests on a label.
#pragma once

#include <QStringList>

#include "platform/display/group.h"
#include "platform/display/text.h"

namespace tollundra {

// Its origin is its top-left corner. It has no ground of its own, and is drawn for a light one.
class PickerWheel : public Group {
public:
    static constexpr double kHeight = 222;

    // There must be a label.
    PickerWheel(double width, const QStringList& labels, int startIndex, Font font = Font::regular(18));

    // The label nearest to the selection band, also while the wheel turns.
    int index() const;

    Callback<void(int index)> onChange;

private:
    void handleTouch(const Touch& touch);
    void release(const Touch& touch);
    int nearestIndex(double position) const;
    void rollTo(int target);
    void turnTo(double position);

    std::vector<Text*> labels_;
    double position_ = 0;  // In labels: 1.5 is halfway between the second and the third.
    Handle roll_;
    int target_ = 0;

    Touch lastMove_;
    double speed_ = 0;  // In labels a millisecond.
    bool isDragged_ = false;
};

}  // namespace tollundra
