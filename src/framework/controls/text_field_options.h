// What a text field is made from, and what it reports.
#pragma once

#include <variant>

#include "core/app_events.h"
#include "core/display/sliced_image.h"
#include "platform/display/text.h"
#include "platform/native/keyboard.h"

namespace tollundra {

class TextField;

struct TextFieldEvent {
    enum class Type { Initiated, Edited, Cancelled, Submitted };

    QString id;
    Ref<TextField> field;
    QString text;
    // An edit finishes as Submitted on the return key of a one-line field, else as Cancelled. Both keep the text.
    Type type;

    bool submitted() const { return type == Type::Submitted; }
};

// Every field raises these; the callbacks of its options hear only their own field.
inline const AppEvent<TextFieldEvent> kHasInitiatedTextfield{"hasInitiatedTextfield"};
inline const AppEvent<TextFieldEvent> kHasEditedTextfield{"hasEditedTextfield"};
inline const AppEvent<TextFieldEvent> kHasFinishedTextfield{"hasFinishedTextfield"};
// A screen has made room for the keyboard: see `hasPreEditAnimation`.
inline const AppEvent<> kHasFinishedTextfieldAnimation{"hasFinishedTextfieldAnimation"};

enum class BoxType { TextField, TextBox };

// Three things have a place: the drawn texts ("fakeLabel"), the native editor ("textfield"), and both ("text").
struct TextFieldInsets {
    double topPadding = 0;
    double leftPadding = 0;
    double textAdditionalWidth = 0;
    double textAdditionalHeight = 0;

    double textfieldTopPadding = 0;
    double textfieldLeftPadding = 0;
    double textfieldAdditionalWidth = 0;
    double textfieldAdditionalHeight = 0;

    double fakeLabelTopPadding = 0;
    double fakeLabelLeftPadding = 0;
    double fakeLabelAdditionalWidth = 0;
    double fakeLabelAdditionalHeight = 0;

    QRectF labelRect(QSizeF field) const;
    QRectF editorRect(QSizeF field, BoxType boxType, bool isAndroid) const;
};

struct TextFieldOptions {
    QString id;
    std::variant<std::monostate, QString, SliceSheet> background;  // None, a shipped image, or a sliced skin.
    BoxType boxType = BoxType::TextField;
    double width = 0;
    double height = 0;
    TextFieldInsets insets;

    Font font = Font::light(15);
    Align textfieldAlign = Align::Left;
    QColor defaultColor = kBlack;
    QString defaultLabel;  // The starting value.

    QString initialLabel;                // The placeholder.
    std::optional<QColor> initialColor;  // By default it looks like the value.
    std::optional<Font::Face> initialFont;
    bool displayInitialLabel = true;  // At first the placeholder, if there is one, shows in the value's stead.

    std::optional<int> maxLength;  // In bytes. An edit that passes it is cut back, and nobody hears of it.
    InputType inputType = InputType::Default;
    bool isSecure = false;

    bool hasPreEditAnimation = false;    // Touches are blocked, and the editor opens on kHasFinishedTextfieldAnimation.
    bool updateFakeLabelOnEdit = false;  // The value follows every edit.
    bool passTouchOnCancel = false;      // The touch that ends an edit also reaches what lies under it.
    Ref<Group> insertCancelRectIntoGroup;  // Only what lies behind this group ends an edit. By default all does.

    Callback<void(const TextFieldEvent&)> onInitiated;
    Callback<void(const TextFieldEvent&)> onEdited;
    Callback<void(const TextFieldEvent&)> onFinished;
};

}  // namespace tollundra
