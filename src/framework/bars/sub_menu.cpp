/*
 * Draws the bar and connects its parts: sort buttons, a "..." button for the refined search, and
 * the search field. The ground goes into the toolbar's background, the controls into this group.
 * The sort buttons are handed to ListSearch, which moves them aside. The refined search is created
 * on the first tap on "..." and then kept.
 */
#include "framework/bars/sub_menu.h"

#include "framework/bars/bar_button.h"
#include "framework/bars/list_search.h"
#include "framework/bars/refined_search.h"
#include "framework/bars/reload_list.h"
#include "framework/toolbar.h"
#include "framework/widgets/table_view.h"
#include "framework/widgets/tappable.h"

namespace tollundra {
namespace {

constexpr double kTop = Toolbar::kHeight;
constexpr double kLineTop = kTop + kBarButtonHeight;
constexpr QColor kChosenSortGreen{24, 170, 0};

void addSortButton(Group& parent, double left, double width, const QString& label, bool isCurrent) {
    // The current sort gets no action and keeps the pressed colour, with a green line at the bar's
    // lower edge.
    ButtonOptions options = barButton({});
    options.width = width;
    options.label = label;
    options.font = isCurrent ? Font::bold(13) : Font::light(13);
    options.labelColor = isCurrent ? kWhite : white(200);
    if (isCurrent) {
        options.restColor = options.overColor;
    } else {
        options.onRelease = {parent, [label] { reloadList({.isSearchActive = false, .sort = label.toLower()}); }};
    }
    parent.add<Button>(At::topLeft(left, kTop), options);
    if (isCurrent) parent.add<Rect>(At::bottomLeft(left, kTop + SubMenu::kHeight), width, 3, kChosenSortGreen);
}

}  // namespace

SubMenu::SubMenu(Toolbar& toolbar, const SubMenuOptions& options)
    : list_(options.list), ground_(toolbar.bg().add<Group>()) {
    makeTappable(ground_->add<Rect>(0, kTop, screenWidth(), kHeight, globals().UIDefaultColor), {});
    ground_->add<Rect>(0, kLineTop, screenWidth(), kHeight - kBarButtonHeight, kBlack);

    const SceneProperties state = creator::getSceneProperties();
    version_ = options.startsPlain ? "All" : state.version;

    clipTo(screenRect());  // What the search slides aside would lie over an open menu.
    // The sort buttons are added while this argument is worked out, so they come before the search
    // in this group. With nullptr the search field is always open.
    add<ListSearch>(kTop, options.choices.isEmpty() ? nullptr : &addSortButtons(options.choices),
                    state.isSearchActive && !options.startsPlain);
}

Group& SubMenu::addSortButtons(const QStringList& choices) {
    auto& buttons = add<Group>();
    const QString sort = creator::getSceneProperties().sort;
    // On a screen 320 wide this is (320 - 80) / 3 = 80: three sort buttons, then "..." at 240 and
    // the search button at 280. With fewer labels "..." moves left.
    const double width = std::floor((screenWidth() - 2 * kBarButtonWidth) / 3);
    double left = 0;
    for (const QString& label : choices) {
        // The state holds the sort in lower case, as addSortButton writes it.
        addSortButton(buttons, left, width, label, label.toLower() == sort);
        left += width;
    }

    ButtonOptions more = barButton({*this, [this] { toggleRefinedSearch(); }});
    more.label = "...";
    more.font = Font::bold(20);
    more.labelColor = gray(200);
    more.yOffset = -3;
    buttons.add<Button>(At::topLeft(left, kTop), more);
    return buttons;
}

void SubMenu::toggleRefinedSearch() {
    // The panel starts closed, so the toggle that follows opens it. It gets version_ because that
    // may differ from the state's version when the bar starts plain.
    if (!refinedSearch_) refinedSearch_ = add<RefinedSearch>(*ground_, kLineTop, list_, version_);
    refinedSearch_->toggle();
}

}  // namespace tollundra
