/*
 * Lays out one scrolling row of options per filter and slides them into view below the bar. The
 * panel is split in two: the ground lies in a layer that the caller gives, the texts and options
 * in this group, and toggle moves both by the same distance. The constructor copies the current
 * filters into members, and each row writes to its own member through Filter::choice. A tap on an
 * option changes that member and closes the panel, and apply sends all three to reloadList once
 * the slide has ended.
 */
#include "framework/bars/refined_search.h"

#include "core/app_info.h"
#include "core/globals.h"
#include "core/transitions.h"
#include "framework/bars/reload_list.h"
#include "framework/widgets/table_view.h"
#include "framework/widgets/tappable.h"
#include "platform/display/text.h"

namespace tollundra {
namespace {

constexpr double kMargin = 10;
constexpr double kRowHeight = 20;
constexpr double kOptionsLeft = 88;
constexpr QColor kChosenGreen{36, 168, 0};
constexpr Millis kSlideTime = 320ms;

class Option : public Group {
public:
    // The pill is added first so that it lies behind the text, and gets its width afterwards, when
    // the text can be measured.
    Option(const QString& label, bool chosen) : pill_(add<RoundedRect>(0, 16, 4)) {
        auto& text = add<Text>(At::center(0, pill_.centerY()), label, chosen ? Font::bold(11) : Font::light(11));
        text.setAlpha(chosen ? 1 : 0.975);
        pill_.setWidth(text.width() + 12);
        setLit(chosen);
    }

    void setLit(bool lit) { pill_.setFill(lit ? kChosenGreen : kTransparent); }

private:
    Rect& pill_;
};

QStringList worldTypeNames(const SceneProperties& state) {
    QStringList names;
    for (const WorldType& each : appInfo().worldTypesOf(state.category, state.platform)) names.append(each.type);
    return names;
}

}  // namespace

struct RefinedSearch::Filter {
    QString title;
    QStringList labels;
    // Refers to a member of the panel, not to a copy: the tap callbacks write to it long after the
    // Filter itself is gone.
    QString& choice;
    double spacing = 4;
    bool canBeCleared = false;  // by a tap on the chosen option
    bool isLowerCase = false;   // The values are the labels in lower case.
};

RefinedSearch::RefinedSearch(Group& groundLayer, double top, Ref<TableView> list, QString version)
    : version_(std::move(version)), list_(std::move(list)), contents_(add<Group>()) {
    const SceneProperties state = creator::getSceneProperties();
    worldType_ = state.worldType;
    uploadDate_ = state.extraSortOptions;
    const QStringList worldTypes = worldTypeNames(state);
    // The world type row accounts for the difference of 20, one kRowHeight.
    height_ = worldTypes.isEmpty() ? 70 : 90;

    // Both halves rest just above this window, and show only inside it.
    const QRectF window(0, top, screenWidth(), height_);
    // The clip stays in place while the contents move through it. With a height of 90 they rest 90
    // above the window's top and are cut off entirely until toggle brings them down.
    clipTo(window);
    auto& groundWindow = groundLayer.add<Group>();
    groundWindow.clipTo(window);
    ground_ = groundWindow.add<Rect>(window.translated(0, -height_), globals().UIDefaultColor);
    ground_->swallowTouches();
    contents_.setY(top - height_);

    double y = contents_.add<Text>(At::topLeft(kMargin, 5), "Refined search", Font::light(14), white(200)).bottom() + 1;
    if (!worldTypes.isEmpty()) {
        y = addRow({.title = "World type:",
                    .labels = worldTypes,
                    .choice = worldType_,
                    .spacing = 14,
                    .canBeCleared = true},
                   y) +
            2;
    }
    // This row can't be cleared by a second tap; its "All" option does that instead.
    y = addRow({"Version:", QStringList{"All"} + appInfo().versionsOf(state.category, state.platform), version_}, y) +
        1;
    addRow({.title = "Upload date:",
            .labels = {"Today", "This week", "This month", "Anytime"},
            .choice = uploadDate_,
            .isLowerCase = true},
           y);
}

// Gives the row's bottom.
double RefinedSearch::addRow(const Filter& filter, double top) {
    Group& row = contents_
                     .add<ScrollView>(ScrollViewOptions{.left = kMargin,
                                                        .top = top,
                                                        .height = kRowHeight,
                                                        .bgColor = kTransparent,
                                                        .rightPadding = kMargin,
                                                        .verticalScrollDisabled = true,
                                                        .alwaysScrollable = true,
                                                        .hideScrollBar = true})
                     .content();
    row.add<Text>(At::centerLeft(0, kRowHeight / 2), filter.title, Font::light(13));

    // Shared, because the callbacks of options before the chosen one are made while it is still
    // unknown. If the third option is the chosen one, the first two see it through this pointer
    // all the same. It stays empty when no label matches the current choice.
    const auto chosenOption = std::make_shared<Ref<Option>>();
    double left = kOptionsLeft;
    for (const QString& label : filter.labels) {
        // "This week" is compared and stored as "this week".
        const QString value = filter.isLowerCase ? label.toLower() : label;
        const bool chosen = value == filter.choice;
        auto& option = row.add<Option>(At::centerLeft(left, kRowHeight / 2), label, chosen);
        left = option.right() + filter.spacing;
        if (chosen) *chosenOption = option;
        // A chosen option that can't be cleared gets no tap handler.
        if (chosen && !filter.canBeCleared) continue;

        // Taking filter.choice by reference binds to the panel's member, so nothing here depends
        // on the Filter. On a chosen option both setLit calls turn the light off and the choice
        // becomes empty; on another one the light moves over and the choice becomes its value.
        const auto choose = [this, &option, &choice = filter.choice, chosenOption, value, chosen] {
            if (*chosenOption) (*chosenOption)->setLit(false);
            option.setLit(!chosen);
            choice = chosen ? QString() : value;
            toggle({*this, [this] { apply(); }});
        };
        // While pressed, an option shows what a tap would make of it: an unlit one lights up, a
        // lit one goes dark.
        makeTappable(option, {.onHighlight = {option, [&option, chosen](bool down) { option.setLit(down != chosen); }},
                              .onRelease = {*this, choose}});
    }
    return top + kRowHeight;
}

// Each slide is relative to where the halves are now, so it has to start from rest. `then` runs
// when the ground has arrived.
void RefinedSearch::toggle(Callback<void()> then) {
    isOpen_ = !isOpen_;
    const double distance = isOpen_ ? height_ : -height_;
    const auto slide = [distance](const DisplayObject& half) {
        return Tween{.time = kSlideTime, .ease = Ease::OutExpo, .y = half.y() + distance};
    };
    transitions::to(contents_, slide(contents_));
    transitions::to(*ground_, slide(*ground_), BlockTouch::Yes, std::move(then));
    if (!list_) return;
    // Padding and scroll position change by the same amount, so the rows move along with the
    // panel: 90 on opening and -90 on closing, if there are world types.
    list_->setTopPadding(list_->topPadding() + distance);
    list_->scrollToY(list_->getContentPosition() + distance, kSlideTime, Ease::OutExpo);
}

void RefinedSearch::apply() {
    reloadList(
        {.extraSortOptions = uploadDate_, .isSearchActive = false, .version = version_, .worldType = worldType_});
}

}  // namespace tollundra
