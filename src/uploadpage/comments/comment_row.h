// One comment in the upload page's list: its author, age and text, its votes, and the buttons at its foot.
#pragma once

#include "framework/widgets/table_row.h"
#include "uploadpage/comments/api.h"
#include "uploadpage/comments/vote_buttons.h"

namespace tollundra::uploadpage {

class UploadPage;

enum class CommentAction { Reply, Edit, Delete, Options, Moderate };

class CommentRow : public TableRow {
public:
    using OnAction = Callback<void(CommentAction, CommentRow&)>;

    CommentRow(UploadPage& page, Comment comment, OnAction onAction);

    // Shared with the comment bar, which keeps its drafts in it.
    const std::shared_ptr<Comment>& comment() const { return comment_; }
    // Whether the page was opened to show this comment.
    bool isHighlighted() const;

    void setMessage(const QString& message);
    void updateAge();
    // The first comment has no line above it.
    void updateTopLine();

    // From `distance` further down into its place.
    void slideFrom(double distance);
    // `done` runs at once for a row that is not drawn.
    void fadeOut(const Callback<void()>& done);

private:
    void render(RowView& view) override;
    void drawHeading(Group& contents);
    void drawActions(Group& contents);
    QColor backgroundColor() const;
    std::optional<QColor> authorColor() const;
    std::vector<CommentAction> actions() const;

    void vote(int vote);
    void showVote(int vote);

    UploadPage& page_;
    std::shared_ptr<Comment> comment_;
    OnAction onAction_;
    qint64 insertTime_;
    QString ageLabel_;
    bool hasAppeared_ = false;

    Ref<Group> contents_;
    Ref<Text> age_;
    Ref<Rect> topLine_;
    Ref<VoteButtons> votes_;
};

}  // namespace tollundra::uploadpage
