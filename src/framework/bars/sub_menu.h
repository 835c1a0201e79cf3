// The bar under a list's toolbar that sorts, refines and searches.
#pragma once

#include <QStringList>

#include "platform/display/group.h"

namespace tollundra {

class RefinedSearch;
class TableView;
class Toolbar;

struct SubMenuOptions {
    QStringList choices;        // The labels of the sort buttons. Without any, the bar is a search field alone.
    TableView* list = nullptr;  // Is pushed down while the refined search is open.
    bool startsPlain = false;   // Opens on the sort buttons and on all versions, whatever the last search was.
};

// Shows the choices in the navigation state; a new choice is written there and the state's page is built anew.
// `toolbar.contents().add<SubMenu>(toolbar, options)`: the bar's ground goes into the toolbar's background by itself.
class SubMenu : public Group {
public:
    static constexpr double kHeight = 32;

    explicit SubMenu(Toolbar& toolbar, const SubMenuOptions& options = {});

private:
    Group& addSortButtons(const QStringList& choices);
    void toggleRefinedSearch();

    Ref<TableView> list_;
    QString version_;
    Ref<Group> ground_;
    Ref<RefinedSearch> refinedSearch_;
};

}  // namespace tollundra
