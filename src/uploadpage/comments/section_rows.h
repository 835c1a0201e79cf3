// The rows of the comment section that are no comments.
#pragma once

#include "core/app_data.h"
#include "framework/widgets/table_row.h"
#include "platform/display/text.h"

namespace tollundra::uploadpage {

// The choice between "Top rated" and "Newest", which it keeps in the app data.
class CommentSortRow : public TableRow {
public:
    explicit CommentSortRow(Callback<void()> onChange);

    CommentsSort sort() const { return sort_; }

private:
    void render(RowView& view) override;
    void drawSegment(RowView& view, CommentsSort sort, const QString& image, double left);
    void choose(CommentsSort sort);

    Callback<void()> onChange_;
    CommentsSort sort_ = appdata().commentsSort;
};

class LoadingCommentsRow : public TableRow {
public:
    LoadingCommentsRow();

private:
    void render(RowView& view) override;
    QString label() const { return "Loading comments" + QString(dots_, u'.'); }

    int dots_ = 2;
    Ref<Text> label_;
};

}  // namespace tollundra::uploadpage
