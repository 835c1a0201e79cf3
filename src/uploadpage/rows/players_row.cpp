/*
 * Draws what is known about a server's players, chosen by the upload's platform and by how far the
 * viewer's data has come in. PC uploads get a fixed message, and platforms other than iOS get the
 * bare backdrop. For iOS it shows a spinner, then either the names or an offline notice. The names
 * sit in a table of their own inside the row, so sideways drags have to be handed back to the
 * page's table.
 */
#include "uploadpage/rows/players_row.h"

#include "core/display/spinner.h"
#include "uploadpage/upload_page.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kGapAbove = 6;
constexpr double kLineHeight = 20;
constexpr double kMargin = 6;
// Opaque, because the names scroll under it.
constexpr QColor kOnlineGreen{38, 148, 62};

void addHeading(TableView& list, ServerInfo::Players players) {
    const auto draw = [players](RowView& view) {
        const auto& label =
            view.add<Text>(At::centerLeft(kMargin, kLineHeight / 2), "Players online", Font::bold(12), white(215));
        view.add<Text>(At::centerLeft(label.right() + 3, kLineHeight / 2),
                       QString("%1/%2").arg(players.online).arg(players.limit), Font::bold(12));
    };
    list.insertRow({.height = kLineHeight, .rowColor = kOnlineGreen, .isCategory = true}, {list, draw});
}

// Takes one or two names, each with half the screen. On a screen 320 wide they start at 6 and 166
// and are cut to 154, so the first ends by 160 and keeps clear of the second.
void addNames(TableView& list, const QStringList& pair) {
    const auto draw = [pair](RowView& view) {
        const Font font = Font::light(12);
        const double column = screenWidth() / 2;
        for (double x = kMargin; const QString& name : pair) {
            view.add<Text>(At::centerLeft(x, kLineHeight / 2), elideText(name, font, column - kMargin), font,
                           black(215));
            x += column;
        }
    };
    list.insertRow({.height = kLineHeight, .rowColor = kTransparent}, {list, draw});
}

// A drag that begins sideways is a swipe to the next upload.
void passSwipes(TableView& names, TableView& pageList) {
    // The lock outlives single events, hence the mutable capture. Once a drag counts as vertical
    // it stays with the names until the next press, even if the finger later bends sideways.
    names.onScroll(names, [&pageList, isLocked = false](const ScrollEvent& event) mutable {
        if (event.type == ScrollEvent::Type::Press) isLocked = false;
        if (event.type != ScrollEvent::Type::Moved || isLocked) return;
        isLocked = HandOver::vertical().isDue(event.touch);
        if (HandOver::horizontal().isDue(event.touch)) pageList.takeFocus(event.touch);
    });
}

}  // namespace

PlayersRow::PlayersRow(UploadPage& page) : PageRow(page, 120, kTransparent) {}

void PlayersRow::render(RowView& view) {
    passTouchesToList(view.background());
    const QRectF area = view.add<Rect>(0, kGapAbove, width(), height() - kGapAbove).bounds();
    const At center = At::center(area.center().x(), area.center().y());
    const QString& platform = page().upload().platform;
    const auto& viewer = page().state().viewer;

    if (platform == "PC") {
        view.add<Text>(center, "No player data available for PC servers at this moment", Font::italic(14), kSignalRed)
            .shrinkToFit(width() - 2 * kMargin);
    } else if (platform != "iOS") {
        return;
    } else if (!viewer) {
        creator::makeSprite(view, center.x, center.y, {.scale = 0.8, .dark = true}).setAlpha(0.75);
    } else if (viewer->serverInfo.players) {
        // Missing player counts are what marks a server as offline; an empty list of names alone
        // does not.
        addPlayerList(view, area, viewer->serverInfo);
    } else {
        view.add<Text>(center, "Server is offline", Font::light(14), kSignalRed);
    }
}

void PlayersRow::addPlayerList(RowView& view, const QRectF& area, const ServerInfo& server) {
    auto& list = view.add<TableView>(TableViewOptions{.top = area.top(),
                                                      .height = area.height(),
                                                      .bgColor = kTransparent,
                                                      .clipped = true,
                                                      .noLines = true,
                                                      .disableSwipeEvents = true});
    addHeading(list, server.players.value_or(ServerInfo::Players()));
    // Five names make two full lines and a last one with a single name, as mid() stops at the end
    // of the list.
    for (qsizetype first = 0; first < server.playersList.size(); first += 2)
        addNames(list, server.playersList.mid(first, 2));
    passSwipes(list, table());
}

}  // namespace tollundra::uploadpage
