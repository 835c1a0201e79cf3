// Following and unfollowing a user. The button only shows a state; the state itself belongs to something that outlives
// the drawing, such as a row's record.
#pragma once

#include "core/records/listed_user.h"
#include "framework/widgets/button.h"

namespace tollundra {

struct FollowButtonOptions {
    QString variant;  // Follows "follow" and "following" in the images' names.
    double width = 74;
    double height = 24;
    double spinnerScale = 0.7;
    HandOver handOver = kInList;
    Callback<void()> onRelease;
};

// Its origin is its top-left corner.
class FollowButton : public Group {
public:
    FollowButton(FollowState state, FollowButtonOptions options);

    void show(FollowState state);

private:
    FollowButtonOptions options_;
};

// Whether the viewer may follow or write to this user. If not, an alert says why: nobody is logged in, or it is a
// ghost.
bool mayApproach(const QString& udid);

// Unless mayApproach() refuses, `onState` hears Loading at once, and then the new state if the request succeeds.
void toggleFollow(const Owner& owner, const QString& udid, const std::function<void(FollowState)>& onState);

}  // namespace tollundra
