// A user in a list: avatar, nickname, a note under it and the linked game names. A list derives its own row, to add the
// control at the right.
#pragma once

#include "core/records/listed_user.h"
#include "framework/lists/row_highlight.h"

namespace tollundra {

struct UserRowOptions {
    QString name;  // The nickname, cut to fit.
    bool showsOnlineDot = false;
    QString note;
    double noteWidth = 0;
    std::optional<QString> footer;  // In place of the game names.
    Callback<void()> onSelect;
};

class UserRow : public TableRow {
public:
    UserRow(std::shared_ptr<ListedUser> user, UserRowOptions options);

    ListedUser& user() const { return *user_; }

protected:
    // `nameY` is the nickname's middle line.
    virtual void drawControl(RowView& /*view*/, double /*nameY*/) {}

private:
    void render(RowView& view) final;
    void onEvent(RowEvent event) final;

    double drawName(RowView& view) const;
    void drawGameNames(RowView& view, double y) const;

    std::shared_ptr<ListedUser> user_;
    UserRowOptions options_;
    RowHighlight highlight_{{.background = white(217)}};
};

// Short enough for three to share a row.
QString cutGameName(const QString& name);

}  // namespace tollundra
