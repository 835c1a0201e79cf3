// What the rows of the upload page have in common.
#pragma once

#include "framework/widgets/table_row.h"
#include "framework/widgets/tappable.h"

namespace tollundra::uploadpage {

class UploadPage;

inline constexpr QColor kInk = gray(60);
inline constexpr QColor kSignalRed{245, 81, 64};

// Rows overlap: the pictures lag behind under the rows that follow, and the buttons stick over them. So each covers its
// ground with passTouchesToList().
class PageRow : public TableRow {
protected:
    PageRow(UploadPage& page, double height, QColor color, bool sticks = false)
        : TableRow({.height = height, .rowColor = color, .isCategory = sticks, .dontRenderOnTouch = true}),
          page_(page) {}

    UploadPage& page() const { return page_; }

private:
    UploadPage& page_;
};

}  // namespace tollundra::uploadpage
