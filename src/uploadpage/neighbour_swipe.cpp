/*
 * Lets a horizontal drag slide the page towards the previous or next upload, and changes the scene
 * when it is let go far enough out. handleScroll() settles a direction for the drag, follow()
 * moves the page and arms a step, and letGo() either carries out that step or slides back.
 * Positions come from the page's scene entry; when it holds no list index, neighbour() finds
 * nothing and the page just gives a little.
 */
#include "uploadpage/neighbour_swipe.h"

#include <cmath>

#include "core/app_events.h"
#include "framework/scenwright.h"
#include "framework/screen_names.h"
#include "platform/display/image.h"
#include "uploadpage/page_level.h"
#include "uploadpage/page_record.h"
#include "uploads/api.h"

namespace tollundra::uploadpage {
namespace {

constexpr int kUploadsPerPage = 30;
constexpr double kSlop = 3;
constexpr double kArmingOffset = 50;
constexpr double kArmedOffset = 60;
constexpr double kIndicatorWidth = 100;
// The page follows the square root of the finger's way, multiplied by one of these.
constexpr double kGiveTowardsNeighbour = 20;
constexpr double kGiveAtTheEnd = 3;

}  // namespace

NeighbourSwipe::NeighbourSwipe(FramedScreen& page, TableView& list) : page_(page), list_(list) {
    list.onScroll(*this, [this](const ScrollEvent& event) { handleScroll(event); });
    // Reads on when fewer than two uploads follow: in a list of 30, index 27 still finds 29, while
    // index 28 does not find 30.
    if (!neighbour(2)) readOn();
}

std::optional<int> NeighbourSwipe::neighbour(int step) const {
    const int* index = std::get_if<int>(&page_.entry().which);
    if (!index || *index + step < 0 || *index + step >= recordCount(page_.entry())) return std::nullopt;
    return *index + step;
}

void NeighbourSwipe::readOn() {
    const SceneProperties& entry = page_.entry();
    const auto uploads = entry.pageAs<ListPage>();
    if (!uploads || !uploads->loadMore || !std::holds_alternative<int>(entry.which)) return;

    // Held while the list's properties are read. It ends with this function, so the reply needs
    // one of its own.
    const ListLevel lifted;
    const SceneProperties list = creator::getSceneProperties();
    const PageRange range{list.start + list.pop, kUploadsPerPage};
    uploads::api::continueList(page_.visit(), entry.script, list, range, [this, uploads, range](const ListPage& more) {
        uploads->loadMore = more.loadMore;
        uploads->records.insert(uploads->records.end(), more.records.begin(), more.records.end());
        if (indicators_) showIndicators();

        const ListLevel liftedAgain;
        // Makes the list's range cover what is loaded: a start of 30 and a pop of 30 become 0 and
        // 60.
        creator::update({.pop = range.start + range.pop, .start = 0});
    });
}

void NeighbourSwipe::handleScroll(const ScrollEvent& event) {
    if (event.type == ScrollEvent::Type::EndedScroll) letGo();
    if (event.type != ScrollEvent::Type::Moved) return;

    const double dx = event.touch.x - event.touch.xStart;
    if (drag_ == Drag::Undecided && HandOver::vertical(kSlop).isDue(event.touch)) drag_ = Drag::Vertical;
    // The vertical test ran first, so it wins when both are due; once decided, the direction holds
    // until the scroll ends.
    if (drag_ == Drag::Undecided && HandOver::horizontal(kSlop).isDue(event.touch)) {
        drag_ = Drag::Horizontal;
        list_.setVerticalScrollDisabled(true);
        showIndicators();
    }
    if (drag_ == Drag::Horizontal && dx != 0) follow(dx);
}

void NeighbourSwipe::follow(double dx) {
    const int step = dx < 0 ? 1 : -1;
    const bool leadsOn = neighbour(step).has_value();
    const double way = std::sqrt(std::abs(dx) * (leadsOn ? kGiveTowardsNeighbour : kGiveAtTheEnd));
    // floor() rounds away from zero on the left: with a neighbour, 126 to the left gives 50.2,
    // then -51, and arms, while 126 to the right gives 50 and does not. Without a neighbour, 126
    // to the right gives 19.
    const double offset = std::floor(std::copysign(way, dx));
    // Set anew with the drag, so moving back towards the start disarms the step.
    armedStep_ = leadsOn && std::abs(offset) > kArmingOffset ? step : 0;
    page_.setX(armedStep_ != 0 ? -step * kArmedOffset : offset);
}

void NeighbourSwipe::showIndicators() {
    dispose(indicators_);
    auto& group = page_.slidingGroup().add<Group>();
    const double middle = screenHeight() / 2;
    group.add<Image>(At::topRight(0, 0), "prevseed.png", kIndicatorWidth, screenHeight());
    group.add<Image>(At::topLeft(screenWidth(), 0), "nextseed.png", kIndicatorWidth, screenHeight());
    if (neighbour(-1)) group.add<Text>(At::centerRight(-10, middle), "Prev", Font::light(19));
    if (neighbour(1)) group.add<Text>(At::centerLeft(screenWidth() + 11, middle), "Next", Font::light(19));
    indicators_ = group;
}

void NeighbourSwipe::letGo() {
    if (std::exchange(drag_, Drag::Undecided) != Drag::Horizontal) return;
    list_.setVerticalScrollDisabled(false);
    const int step = std::exchange(armedStep_, 0);
    // neighbour(0) finds the present upload, so the step has to be tested as well.
    if (const auto index = neighbour(step); index && step != 0) return stepTo(*index, step);
    transitions::to(page_, {.time = 220ms, .ease = Ease::OutQuad, .x = 0}, BlockTouch::Yes,
                    {*this, [this] { dispose(indicators_); }});
}

void NeighbourSwipe::stepTo(int index, int step) {
    // openPage() reads the scene properties, so the new index has to be in place before the scene
    // changes.
    creator::update({.listPos = 0, .pop = kCommentsPerPage, .start = 0, .which = index});
    creator::dispatchEvent(kClearLocalTimersAndListeners);
    scenwright::changeScene(screens::kSeed, step > 0 ? Effect::MoveFromRight : Effect::MoveFromLeft,
                            {.animEndX = -step * kArmedOffset});
}

}  // namespace tollundra::uploadpage
