// The box in which the user writes the own bios.
#pragma once

#include "core/alerts/alerts.h"
#include "framework/controls/text_field.h"
#include "framework/widgets/table_row.h"

namespace tollundra::users {

class BiosRow : public TableRow {
public:
    // `lifted` moves up, out of the keyboard's way, for as long as the box is being edited.
    explicit BiosRow(Group& lifted);

private:
    void render(RowView& view) override;
    void lift(double height, Callback<void()> onComplete = {}) const;
    void confirm(const QString& text);
    void save(const QString& text);

    Group& lifted_;
    QString bios_;  // What the server has, as far as is known.
    Ref<TextField> box_;
    ProgressAlert progress_;
};

}  // namespace tollundra::users
