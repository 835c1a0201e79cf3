// Covers a screen until the user has typed "Yes" and pressed Delete, or has cancelled. For what cannot be undone.
#pragma once

#include "framework/modal_panel.h"

namespace tollundra {

class TypedConfirmation : public ModalPanel {
public:
    // It stays open after `onConfirmed`, so that a failed request can be tried again: close() it on success.
    TypedConfirmation(const QString& explanation, Callback<void()> onConfirmed);
};

}  // namespace tollundra
