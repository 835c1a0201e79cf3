#include "media/stories/push_card.h"

#include "core/alerts/prompts.h"
#include "core/display/spinner.h"
#include "core/text/formatting.h"
#include "framework/lists/notice_rows.h"
#include "framework/widgets/button.h"

namespace tollundra::media {
namespace {

constexpr double kControlWidth = 167;
constexpr double kControlHeight = 22;
constexpr double kGap = 4;

}  // namespace

PushCard::PushCard(PushCardOptions options) : TableRow(clearRow(options.height)), options_(std::move(options)) {}

void PushCard::check() {
    api::checkSubscription(*this, options_.feed, [this](const Subscription& subscription) {
        subscription_ = subscription;
        redraw();
    });
}

void PushCard::render(RowView& view) {
    const auto& invitation =
        view.add<Text>(At::topCenter(width() / 2, options_.textTop), options_.invitation, Font::light(14), kWhite,
                       TextBox{.width = width() - 40, .align = Align::Center});
    const double controlTop = invitation.bottom() + kGap;
    drawControl(view, controlTop);
    drawCount(view, controlTop + kControlHeight + kGap);
}

void PushCard::drawControl(RowView& view, double top) {
    const At place = At::topCenter(width() / 2, top);
    if (const auto subscribed = subscription_.subscribedState) {
        const auto onRelease = [this] { toggle(); };
        view.add<Button>(place, *subscribed ? "snapshots-subscribed" : "snapshots-subscribe", kControlWidth,
                         kControlHeight, *this, onRelease, kInList);
    } else {
        const auto& badge = view.add<Image>(place, "snapshots-subscribe-empty.png", kControlWidth, kControlHeight);
        creator::makeSprite(view, badge.centerX(), badge.centerY(), {.scale = 0.5});
    }
}

void PushCard::drawCount(RowView& view, double top) const {
    const auto count = subscription_.subAmount;
    auto& line = view.add<Group>();
    const QString number = count ? creator::indentString(*count, ',') : QString();
    const auto& text = line.add<Text>(number + options_.countSuffix, Font::light(11));
    if (!count) creator::makeSprite(line, -4, text.centerY(), {.scale = 0.3});
    line.place(At::topCenter(width() / 2, top));
}

void PushCard::toggle() {
    if (!creator::isPushToken()) return;
    subscription_.subscribedState.reset();
    redraw();
    api::toggleSubscription(*this, options_.feed, [this](bool subscribed) {
        subscription_.subscribedState = subscribed;
        if (subscription_.subAmount) *subscription_.subAmount += subscribed ? 1 : -1;
        redraw();
    });
}

}  // namespace tollundra::media
