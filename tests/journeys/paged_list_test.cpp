#include "framework/lists/paged_list.h"

#include "core/app_events.h"
#include "framework/screen/framed_screen.h"
#include "journeys/support/journey.h"
#include "platform/display/text.h"

namespace tollundra {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Numbers that come from a source which the test answers by hand. A row opens the same kind of list one level deeper.
struct Numbers {
    using Page = RecordPage<int>;

    void answer() {
        const auto [start, pop] = asked.back();
        Page page;
        for (int number = start; number < std::min(start + pop, total); ++number) page.append({number});
        page.loadMore = start + pop < total;
        std::exchange(onPage, {})(page);
    }

    int total = 100;
    std::vector<std::pair<int, int>> asked;
    PagedList<Page>::OnPage onPage;
};

class NumbersScreen : public FramedScreen {
public:
    explicit NumbersScreen(Numbers& numbers)
        : FramedScreen("numbers", {.levelKeys = {Key::ListPos, Key::Pop, Key::Start}, .keepsPage = true}),
          list_(*this, addTable(), {.loading = {"Fetching numbers"}, .empty = {"No numbers"}},
                {.fetch = {*this,
                           [&numbers](PageRange range, auto onPage) {
                               numbers.asked.emplace_back(range.start, range.pop);
                               numbers.onPage = std::move(onPage);
                           }},
                 .addRows = {*this, [this](const auto& number) { addRow(*number); }}}) {}

private:
    void entered() override { list_.load(); }

    void addRow(int number) {
        const auto render = [number](RowView& view) { view.add<Text>(QString("No. %1").arg(number), Font::light(40)); };
        const auto open = [this](RowEvent event) {
            if (isSelection(event)) list_.goDeeper("numbers", {.listPos = 0, .pop = 30, .start = 0});
        };
        list_.table().insertRow(clearRow(70), {*this, render}, {*this, open});
    }

    PagedList<Numbers::Page> list_;
};

class PagedListJourney : public Journey {
protected:
    PagedListJourney() {
        phone.launch();
        Scenwright::current().registerScreen("numbers", [this] { return std::make_unique<NumbersScreen>(numbers); });
        phone.jumpTo("numbers");
    }

    Numbers numbers;
};

TEST_F(PagedListJourney, SaysThatItIsLoadingAndThenThatItIsEmpty) {
    EXPECT_TRUE(phone.sees("Fetching numbers"));
    numbers.total = 0;
    numbers.answer();
    EXPECT_FALSE(phone.sees("Fetching numbers"));
    EXPECT_TRUE(phone.sees("No numbers"));
}

// Every way out raises this before the screen slides out, and a glide may still carry the list to its end meanwhile.
TEST_F(PagedListJourney, AsksForNothingMoreOnceItsScreenIsLeft) {
    numbers.answer();
    creator::dispatchEvent(kClearLocalTimersAndListeners);
    phone.scrollTo("No. 29");
    EXPECT_THAT(numbers.asked, ElementsAre(Pair(0, 30)));
}

TEST_F(PagedListJourney, EachLevelComesBackToItsPlaceAndSkipsNothingThatWasStillOnItsWay) {
    numbers.answer();
    phone.scrollTo("No. 27");
    EXPECT_THAT(numbers.asked, ElementsAre(Pair(0, 30), Pair(30, 30)));

    phone.tap("No. 27");
    numbers.answer();
    phone.scrollTo("No. 12");
    phone.tap("No. 12");
    numbers.asked.clear();

    phone.tapImage("back.png");
    EXPECT_TRUE(phone.sees("No. 12"));
    phone.tapImage("back.png");
    EXPECT_TRUE(phone.sees("No. 27"));
    phone.drag({100, 400}, {100, 380});
    EXPECT_THAT(numbers.asked, ElementsAre(Pair(30, 30)));
}

}  // namespace
}  // namespace tollundra
