// The cards of the older news screen.
#pragma once

#include "framework/widgets/table_row.h"
#include "media/news/older/api.h"

namespace tollundra::media {

// Tells how many have subscribed, and asks for that number at once.
class SubscribersRow : public TableRow {
public:
    SubscribersRow();

private:
    void render(RowView& view) override;

    QString count_;
};

class CalendarRow : public TableRow {
public:
    CalendarRow(OlderNewsItem item, bool isFirst);

private:
    void render(RowView& view) override;

    OlderNewsItem item_;
    bool isFirst_;
};

// Works once: the page that it asks for replaces it.
class LoadMoreRow : public TableRow {
public:
    explicit LoadMoreRow(Callback<void()> onChosen);

private:
    enum class State { Idle, Chosen, Fetching };

    void render(RowView& view) override;
    void onEvent(RowEvent event) override;

    Callback<void()> onChosen_;
    State state_ = State::Idle;
    Callback<void()> highlight_;
};

}  // namespace tollundra::media
