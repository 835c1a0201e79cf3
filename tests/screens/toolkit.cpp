/*
 * Opens the action sheet, the colour picker and the image viewer over one running app and
 * photographs them, closing the first two so that they do not cover what comes next.
 */
#include "framework/action_sheet.h"
#include "framework/controls/colorpicker.h"
#include "screens/gallery.h"

namespace tollundra {
namespace {

using Toolkit = Gallery;

TEST_F(Toolkit, Overlays) {
    phone.launch();
    creator::showActionSheet({{{"Camera"}, {"Photo Library"}}, {{"Cancel", Font::Face::Bold}}}, {});
    phone.settle();
    shoot("action-sheet");
    phone.tap("Cancel");

    colorpicker::show({}, QColor(60, 160, 90));
    phone.settle();
    shoot("color-picker");
    phone.tapAt({20, 100});

    phone.tapAt({150, 200});  // The first upload, and then its picture.
    phone.tapAt({150, 200});
    shoot("image-viewer");
}

}  // namespace
}  // namespace tollundra
