// A comment's points between its two vote buttons.
#pragma once

#include "framework/widgets/button.h"
#include "uploadpage/comments/comment.h"

namespace tollundra::uploadpage {

// Its origin is the centre of the points.
class VoteButtons : public Group {
public:
    // `onVote` gets the vote that is asked for: the button of the present vote takes it back, with 0.
    VoteButtons(const Comment& comment, Callback<void(int vote)> onVote);

    // A new vote makes its button flare up.
    void show(const Comment& comment);

private:
    Button& addButton(int direction);
    void flare(int direction);

    Callback<void(int)> onVote_;
    int vote_;
    Button& up_;
    Button& down_;
    Text& points_;
};

}  // namespace tollundra::uploadpage
