// The system's wheel of spokes, turning from the moment it is made.
#pragma once

#include <QColor>

#include "platform/display/leaf.h"

namespace tollundra {

class SystemSpinner : public Leaf {
public:
    SystemSpinner(double diameter, QColor color);

    void paint(QPainter& painter, const QTransform& toDevice) const override;

private:
    QColor color_;
    int leadingSpoke_ = 0;
};

}  // namespace tollundra
