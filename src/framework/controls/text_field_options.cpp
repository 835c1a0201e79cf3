/*
 * Works out, in the field's own coordinates, where its drawn labels and its native editor go. The
 * shared leftPadding moves the left edge and narrows the rectangle by as much, while each part's
 * own left padding only shifts it.
 */
#include "framework/controls/text_field_options.h"

namespace tollundra {

QRectF TextFieldInsets::labelRect(QSizeF field) const {
    return {8 + leftPadding + fakeLabelLeftPadding, 3 + topPadding + fakeLabelTopPadding,
            field.width() - 8 - leftPadding + textAdditionalWidth + fakeLabelAdditionalWidth,
            field.height() - 6 + textAdditionalHeight + fakeLabelAdditionalHeight};
}

// The offsets make up for each editor's own margins, so that the text stays put when editing starts.
QRectF TextFieldInsets::editorRect(QSizeF field, BoxType boxType, bool isAndroid) const {
    const QRectF padded(leftPadding + textfieldLeftPadding, topPadding + textfieldTopPadding,
                        field.width() - leftPadding + textAdditionalWidth + textfieldAdditionalWidth,
                        field.height() + textAdditionalHeight + textfieldAdditionalHeight);
    if (boxType == BoxType::TextBox) {
        const QRectF box = padded.translated(3, -4);
        return isAndroid ? box.translated(-3, 3).adjusted(0, 0, 4, 8) : box;
    }
    // A field of 200 x 40 without insets gives 192 x 40 at (8, -0.87), and on Android 202 x 48 at
    // (-0.5, -3.37).
    const QRectF line = padded.translated(8, -0.87).adjusted(0, 0, -8, 0);
    return isAndroid ? line.translated(-8.5, -2.5).adjusted(0, 0, 10, 8) : line;
}

}  // namespace tollundra
