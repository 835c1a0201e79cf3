#include "media/news/older/rows.h"

#include "core/display/spinner.h"
#include "framework/lists/notice_rows.h"
#include "media/stories/story_row.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/time/timers.h"

namespace tollundra::media {
namespace {

constexpr double kBarRowHeight = 70;
constexpr double kBarCenterY = kBarRowHeight / 2;
constexpr double kTextLeft = 88;
constexpr Font kNewsFont = Font::light(11);
constexpr QColor kFirstCard(200, 252, 188);

double cardWidth() { return screenWidth() - 27; }
TextBox newsBox() { return {.width = screenWidth() - 121}; }

Rect& addBar(RowView& view) { return view.add<Rect>(At::center(screenWidth() / 2, kBarCenterY), cardWidth(), 40); }

QString linesOf(const OlderNewsItem& item) { return paragraphsOf(item.news).join('\n'); }

}  // namespace

SubscribersRow::SubscribersRow() : TableRow(clearRow(kBarRowHeight)) {
    api::getNewsSubscribersAmount(*this, [this](std::optional<qint64> count) {
        count_ = count ? QString::number(*count) : "<Error>";
        redraw();
    });
}

void SubscribersRow::render(RowView& view) {
    addBar(view);
    view.add<Text>(At::center(width() / 2, kBarCenterY - 8), "Stay up to date with the latest Tollundra news.",
                   Font::bold(13), kBlack)
        .shrinkToFit(cardWidth() - 8);
    const auto& line = view.add<Text>(At::center(width() / 2, kBarCenterY + 8),
                                      count_ + " users subscribed to Tollundra news.", Font::regular(13), kBlack);
    if (count_.isEmpty()) creator::makeSprite(view, line.left() - 6, line.centerY(), {.scale = 0.5, .dark = true});
}

CalendarRow::CalendarRow(OlderNewsItem item, bool isFirst)
    : TableRow(clearRow(70 + measureText(linesOf(item), kNewsFont, newsBox()).height())),
      item_(std::move(item)),
      isFirst_(isFirst) {}

void CalendarRow::render(RowView& view) {
    view.add<Rect>(At::topCenter(width() / 2, 13), cardWidth(), height() - 20, isFirst_ ? kFirstCard : kWhite);
    const auto& calendar =
        view.add<Image>(At::topLeft(24, 21), isFirst_ ? "newsWindowGreen.png" : "newsWindowGray.png", 54, 54);
    view.add<Text>(At::center(calendar.centerX(), 29), item_.month, Font::bold(9)).shrinkToFit(50);
    view.add<Text>(At::center(calendar.centerX(), 55), item_.day, Font::bold(25), kBlack);

    constexpr Font kHeaderFont = Font::regular(14);
    view.add<Text>(At::topLeft(kTextLeft, 18), elideText(item_.header, kHeaderFont, newsBox().width), kHeaderFont,
                   kBlack);
    view.add<Text>(At::topLeft(kTextLeft, 38), linesOf(item_), kNewsFont, kBlack, newsBox());
}

LoadMoreRow::LoadMoreRow(Callback<void()> onChosen)
    : TableRow(clearRow(kBarRowHeight)), onChosen_(std::move(onChosen)) {}

void LoadMoreRow::render(RowView& view) {
    const bool isFetching = state_ == State::Fetching;
    auto& bar = addBar(view);
    auto& label = view.add<Text>(At::center(width() / 2 + (isFetching ? 9 : 0), kBarCenterY),
                                 isFetching ? "Fetching news" : "Load more news", Font::bold(16), kBlack);
    if (isFetching) creator::makeSprite(view, label.left() - 16, kBarCenterY, {.dark = true});
    highlight_ = {view, [&bar, &label] {
                      bar.setFill(gray(217));
                      label.setColor(kWhite);
                  }};
}

void LoadMoreRow::onEvent(RowEvent event) {
    if (state_ != State::Idle) return;
    highlight_();
    if (!isSelection(event)) return;

    state_ = State::Chosen;
    after(*this, 90ms, [this] {
        state_ = State::Fetching;
        redraw();
        onChosen_();
    });
}

}  // namespace tollundra::media
