// A list of users: somebody's followers or followings, the results of a search, or those whom moderators have flagged.
#pragma once

#include "framework/lists/paged_list.h"
#include "framework/screen/framed_screen.h"
#include "users/userlist/api.h"

namespace tollundra::users {

class UserListScreen : public FramedScreen {
public:
    explicit UserListScreen(const SceneProperties& query = creator::getSceneProperties());

private:
    using List = PagedList<UserPage>;

    void entered() override { list_.load(); }

    List::Source source();
    void addRow(const List::RecordPtr& user);
    void addTabs();

    List list_;
};

}  // namespace tollundra::users
