// A panel of rows that a device service slides up over the app.
#pragma once

#include "platform/display/group.h"

namespace tollundra {

struct SheetRow {
    QString label;
    QString detail;
    std::function<void()> action;  // Choosing a row with an action closes the sheet.
    bool isDestructive = false;
};

struct SheetContent {
    QString title;
    QString note;
    std::vector<SheetRow> rows;
    std::function<void()> onClosed;  // Runs after the chosen row's action.
};

// The result owns the sheet and its callbacks: keep it no longer than what they capture.
[[nodiscard]] Scoped<Group> showSystemSheet(SheetContent content);

}  // namespace tollundra
