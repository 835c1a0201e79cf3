// One conversation in the list. A swipe to the left uncovers its delete button.
#pragma once

#include "core/records/pm_session.h"
#include "core/transitions.h"
#include "framework/lists/row_highlight.h"

namespace tollundra::messages {

class ConversationRow : public TableRow {
public:
    static constexpr QColor kPressedColor = gray(217, 110);

    // `onDeleted` runs when the row has left the table.
    ConversationRow(std::shared_ptr<PmSession> session, Callback<void()> onDeleted);

private:
    void render(RowView& view) override;
    void onEvent(RowEvent event) override;

    void drawSummary(Group& summary) const;
    void slide(bool aside);
    void deleteConversation();

    std::shared_ptr<PmSession> session_;
    Callback<void()> onDeleted_;
    RowHighlight highlight_{{.background = kPressedColor, .text = kWhite}};
    bool isAside_ = false;
    Ref<Group> slider_;
    Ref<DisplayObject> deleteButton_;
    Transition sliding_;
};

}  // namespace tollundra::messages
