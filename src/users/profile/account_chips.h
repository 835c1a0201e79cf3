// The row of a user's linked game accounts. A tap opens one to its full name, which a moderator can then report.
#pragma once

#include "platform/time/tween.h"
#include "users/linked_names.h"
#include "users/profile/account_chip.h"
#include "users/profile/shown_user.h"

namespace tollundra::users {

// Its origin is its top-left corner. It asks for the names as it is made.
class AccountChips : public Group {
public:
    explicit AccountChips(ShownUser user);

private:
    void fill(const LinkedNames& names);
    double restingX(size_t index) const;
    Tween slide(size_t index, double x) const;
    void lineUp();

    void expand(size_t index);
    void collapse(size_t index);
    void fadeOthers(size_t index, double alpha);
    void offerReport(size_t index);
    void report(size_t index);

    ShownUser user_;
    std::vector<Ref<AccountChip>> chips_;
};

}  // namespace tollundra::users
