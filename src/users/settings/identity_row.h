// The head of the account settings: the user's avatar, and the fields that change the username and the usertag.
#pragma once

#include "core/alerts/alerts.h"
#include "framework/controls/text_field.h"
#include "framework/widgets/table_row.h"
#include "users/names/name_rules.h"
#include "users/settings/api.h"

namespace tollundra::users {

class IdentityRow : public TableRow {
public:
    explicit IdentityRow(Callback<void()> onEditAvatar);

private:
    void render(RowView& view) override;
    void drawAvatar(RowView& view) const;
    void drawField(RowView& view, NameKind kind, double centerY);

    void confirm(NameKind kind, TextField& field);
    void send(NameKind kind, const QString& name, const Ref<TextField>& field);

    Callback<void()> onEditAvatar_;
    bool isEdited_ = false;  // Since the server last answered.
    ProgressAlert progress_;
};

}  // namespace tollundra::users
