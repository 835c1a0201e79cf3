// The bar in which comments are written: its text box, counter and send button, and how it comes and goes.
#pragma once

#include "framework/controls/byte_counter.h"
#include "framework/controls/text_field.h"
#include "framework/screen/framed_screen.h"

namespace tollundra::uploadpage {

inline constexpr qsizetype kCommentLimit = 500;  // in bytes

class CommentBar : public Group {
public:
    struct Handlers {
        Callback<void(const QString&)> onEdited;
        Callback<void(const QString&)> onSend;
    };

    // It belongs on top of the screen's sliding group, and makes room for itself in `list`.
    CommentBar(FramedScreen& screen, TableView& list, Handlers handlers);

    // Shows `text`. A closed bar rises with the keyboard, and scrolls the list's content at `revealedOffset` above it.
    // Only an open bar hands on what is typed in it.
    void open(const QString& text, double revealedOffset);
    // For a posting that the server has taken: hides the bar and empties its box and counter.
    void closeAfterPosting();

    // Meanwhile a spinner stands for the send button, and a tap outside does not close the bar.
    void setPosting(bool posting);
    bool isPosting() const { return static_cast<bool>(spinner_); }
    // Whether the text box has had the keyboard since the bar was last closed.
    bool hasEdited() const { return hasEdited_; }

private:
    enum class Position { Hidden, Resting, Raised };

    TextField& addField();
    Button& addSendButton();
    void touchOutside(const Touch& touch);
    void close();
    void slideTo(Position position);

    TableView& list_;
    double ownPadding_;
    Handlers handlers_;
    Rect& outside_;
    Group& behindPanel_ = add<Group>();
    Group& panel_ = add<Group>();
    TextField& field_;
    Button& send_;
    ByteCounter& counter_;
    Scoped<Group> spinner_;

    Position position_ = Position::Hidden;
    Transition slide_;
    bool hasEdited_ = false;
};

}  // namespace tollundra::uploadpage
