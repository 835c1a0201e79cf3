#include "media/partner/partner_screen.h"

#include "core/app_info.h"
#include "core/display/spinner.h"
#include "core/masks/masks.h"
#include "framework/lists/notice_rows.h"
#include "framework/people/online_status.h"
#include "framework/screen_names.h"
#include "media/partner/like_button.h"
#include "platform/device/build_settings.h"

namespace tollundra::media {
namespace {

constexpr double kMargin = 13;
constexpr double kTextLeft = 2 * kMargin;
constexpr double kPlayerRowHeight = 20;
constexpr int kScreenshots = 6;
constexpr QSizeF kScreenshotSize{235, 132};

double textWidth() { return screenWidth() - 2 * kTextLeft; }

// Returns where the next card begins.
double addCard(Group& page, double top, double height) {
    const SliceSheet skin{.filename = "quorrel-rectsbg-slice", .width = 3, .height = 3};
    auto& card = page.add<SlicedImage>(At::topLeft(kMargin, top), skin, screenWidth() - 2 * kMargin, height);
    card.toBack();
    return card.bottom() + kMargin;
}

void addNameAndIntroduction(Group& page, const DisplayObject& icon) {
    const double left = icon.right() + 15;
    const Font nameFont = Font::bold(std::floor((screenWidth() - kTextLeft - left) / 8.18181818182));
    const auto& name = page.add<Text>(At::topLeft(left, icon.top() - 2), "The Quorrel PC", nameFont);
    const QString introduction =
        "The Quorrel MC is a minigame server started in partnership with Brisvane. "
        "Housing TONS of Minigames including: " +
        buildSettings().partnerMinigames.join(", ") + ", and more!";
    page.add<Text>(At::topLeft(left, name.bottom()), introduction, Font::light(11), kWhite,
                   TextBox{.width = screenWidth() - kMargin - 6 - left});
}

double addInfoCard(Group& page, double top) {
    auto& icon = page.add<Image>(At::topLeft(kTextLeft, top + kMargin), "quorrel-icon_big.png", 100, 100);
    masks::applyShipped(icon, "quorrel-iconmask.png");
    addNameAndIntroduction(page, icon);

    const auto& heading = page.add<Text>(At::topLeft(kTextLeft, icon.bottom() + 9), "Server info", Font::regular(17));
    const auto& address = page.add<Text>(At::topLeft(kTextLeft, heading.bottom()),
                                         "IP: " + buildSettings().partnerServerAddress, Font::light(14));
    auto& dot = page.add<OnlineDot>(At::centerLeft(address.right() + 3, address.centerY()), appInfo().isQuorrelOnline);
    pulse(dot);
    page.add<Image>(At::centerLeft(dot.right() + 5, dot.centerY()), "flag-usa.png", 15, 11);
    page.add<LikeButton>().moveTo(kTextLeft, address.bottom() + 6);
    return addCard(page, top, 200);
}

TableRow& addTextRow(TableView& list, const RowOptions& options, const QString& text, bool spins = false) {
    const auto render = [text, spins](RowView& view) {
        const double y = kPlayerRowHeight / 2;
        const double left = spins ? creator::makeSprite(view, 11, y, {.scale = 0.5}).right() + 5 : 5;
        view.add<Text>(At::centerLeft(left, y), text, Font::light(12));
    };
    return list.insertRow(options, {list, render});
}

// The players on the server, as the server lists them once it answers.
class PlayersCard : public Group {
public:
    explicit PlayersCard(double top)
        : heading_(add<Text>(At::topLeft(kTextLeft, top + 6), "Players online", Font::regular(15))),
          count_(add<Text>(At::centerLeft(heading_.right() + 4, heading_.centerY()), "", Font::regular(13),
                           appInfo().isQuorrelOnline ? QColor(201, 255, 187) : QColor(255, 187, 187))),
          spinner_(creator::makeSprite(*this, count_.left() + 7, heading_.centerY(), {.scale = 0.5})),
          list_(add<TableView>(TableViewOptions{.left = kTextLeft,
                                                .top = heading_.bottom() + 7,
                                                .width = textWidth(),
                                                .height = 130,
                                                .bgColor = kTransparent,
                                                .clipped = true})) {
        addTextRow(
            list_,
            {.height = kPlayerRowHeight, .rowColor = {13, 31, 71}, .lineColor = kTransparent, .isCategory = true},
            "Players");
        waiting_ = addTextRow(list_, clearRow(kPlayerRowHeight), "Fetching players", true);
        api::getPartnerPlayers(*this, [this](const QStringList& names) { show(names); });
    }

private:
    void show(const QStringList& names) {
        if (waiting_) list_.deleteRow(*waiting_);
        for (const QString& name : names) addTextRow(list_, clearRow(kPlayerRowHeight), name);
        spinner_.remove();
        count_.setText(QString("%1/1000").arg(names.size()));
    }

    const Text& heading_;
    Text& count_;
    Sprite& spinner_;
    TableView& list_;
    Ref<TableRow> waiting_;
};

double addPlayersCard(Group& page, double top) {
    page.add<PlayersCard>(top);
    return addCard(page, top, 174);
}

double addDescriptionCard(Group& page, double top) {
    const auto& heading = page.add<Text>(At::topLeft(kTextLeft, top + 10), "What is The Quorrel?", Font::regular(15));
    const auto& text = page.add<Text>(At::topLeft(kTextLeft, heading.bottom() + 6), appInfo().quorrelDesc,
                                      Font::light(13), kWhite, TextBox{.width = textWidth()});
    return addCard(page, top, text.height() + 44);
}

// A touch that sets out sideways stays with the strip, however it goes on.
void handVerticalDragsToList(ScrollView& strip) {
    strip.onScroll(strip, [&strip, isSideways = false](const ScrollEvent& event) mutable {
        if (event.type == ScrollEvent::Type::Press) isSideways = false;
        if (event.type != ScrollEvent::Type::Moved || isSideways) return;
        isSideways = HandOver::horizontal().isDue(event.touch);
        handToList(strip, event.touch, HandOver::vertical());
    });
}

void addScreenshots(ScrollView& page, double top) {
    const auto& heading =
        page.content().add<Text>(At::topLeft(kMargin, top - kMargin / 2), "Screenshots", Font::regular(15));
    auto& strip = page.content().add<ScrollView>(ScrollViewOptions{.top = heading.bottom() + kMargin / 2,
                                                                   .height = kScreenshotSize.height(),
                                                                   .bgColor = kTransparent,
                                                                   .clipped = true,
                                                                   .rightPadding = kMargin,
                                                                   .verticalScrollDisabled = true,
                                                                   .alwaysScrollable = true,
                                                                   .hideScrollBar = true});
    for (int index = 0; index < kScreenshots; ++index) {
        strip.content().add<Image>(At::topLeft(kMargin + index * (kScreenshotSize.width() + kMargin), 0),
                                   QString("quorrel-screenshot%1.png").arg(index + 1), kScreenshotSize.width(),
                                   kScreenshotSize.height());
    }
    handVerticalDragsToList(strip);
}

}  // namespace

PartnerScreen::PartnerScreen()
    : FramedScreen(screens::kQuorrel, {.title = creator::getSceneProperties().pageLabel,
                                       .toolbar = {.line = true},
                                       .button = FrameButton::Menu,
                                       .masked = true,
                                       .keepsLayerOrder = true}) {
    ScrollView& page = addScrollView({.bottomPadding = kMargin, .horizontalScrollDisabled = true});
    double top = addInfoCard(page.content(), kMargin);
    top = addPlayersCard(page.content(), top);
    top = addDescriptionCard(page.content(), top);
    addScreenshots(page, top);
}

}  // namespace tollundra::media
