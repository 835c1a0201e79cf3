/*
 * Builds the commands reference out of table rows that together look like cards. One pass over the
 * list compares each command's type with that of the open card, and a change closes that card with
 * a foot and starts the next with a heading. Every row brings a function that paints its own slice
 * of the card, so the slices have to meet at the row edges.
 */
#include "media/commands/command_cards.h"

#include "core/display/sliced_image.h"
#include "framework/lists/notice_rows.h"
#include "platform/display/image.h"
#include "platform/display/text.h"

namespace tollundra::media {
namespace {

constexpr double kCardMargin = 6;
constexpr double kTextLeft = 15;
constexpr double kTextTop = 4;
constexpr Font kCommandFont = Font::regular(11);
constexpr Font kDescriptionFont = Font::light(11);
constexpr QColor kInk = gray(40);

double cardWidth() { return screenWidth() - 2 * kCardMargin; }

void appendHeading(TableView& table, const QString& type) {
    const auto draw = [type](RowView& view) {
        const SliceSheet top{.filename = "desc_bg_top-slice", .slices = 3, .width = 4, .height = 25};
        // Starts 7 down and is 25 high, so it ends at 32, exactly the row's height, and joins the
        // first command below.
        creator::makeImageFromSlices(view, top, cardWidth(), top.height).moveTo(kCardMargin, 7);
        view.add<Text>(At::topCenter(screenWidth() / 2, 10), type, Font::regular(14), kBlack)
            .shrinkToFit(cardWidth() - 2 * kCardMargin);
        view.add<Rect>(At::topCenter(screenWidth() / 2, 30), screenWidth() - 72, 1, gray(160));
    };
    table.insertRow(clearRow(32), {table, draw});
}

void appendCommand(TableView& table, const Command& command) {
    const TextBox box{.width = screenWidth() - 27};
    const double commandHeight = measureText(command.command, kCommandFont, box).height();
    // Whole units, so that no seam shows between the rows of a card.
    const double height =
        std::ceil(commandHeight + measureText(command.description, kDescriptionFont, box).height() + 20);
    // Captures by value, so the row keeps its own copy of the command and doesn't depend on the
    // caller's list.
    const auto draw = [=](RowView& view) {
        view.add<Rect>(kCardMargin, 0, cardWidth(), height, kWhite);
        view.add<Text>(At::topLeft(kTextLeft, kTextTop), command.command, kCommandFont, kInk, box);
        view.add<Text>(At::topLeft(kTextLeft, kTextTop + commandHeight), command.description, kDescriptionFont, kInk,
                       box);
    };
    table.insertRow(clearRow(height), {table, draw});
}

void appendFoot(TableView& table, bool isLast) {
    const auto draw = [isLast](RowView& view) {
        // Between cards, a 4 high image in a row of 10 leaves 6 units of air before the next
        // heading. The last foot is 8 high and starts at -1, overlapping the row above by one
        // unit.
        view.add<Image>(At::topLeft(kCardMargin, isLast ? -1 : 0), "desc_bg_bottom.png", cardWidth(), isLast ? 8 : 4);
    };
    table.insertRow(clearRow(isLast ? 6 : 10), {table, draw});
}

}  // namespace

void appendCommandCards(TableView& table, const std::vector<Command>& commands) {
    // Empty until the first card opens, so even a first command with an empty type gets a heading.
    // Types A, B, A make three cards, since only neighbours are compared.
    std::optional<QString> openType;
    for (const Command& command : commands) {
        if (command.type != openType) {
            if (openType) appendFoot(table, false);
            appendHeading(table, command.type);
            openType = command.type;
        }
        appendCommand(table, command);
    }
    if (openType) appendFoot(table, true);
}

}  // namespace tollundra::media
