/*
 * Builds the guidelines from the rules in the app info: an introduction, then a header and an
 * indented paragraph for each rule. All of them are rows of one list, which starts below the
 * toolbar and whose text wraps to the screen's width.
 */
#include "uploads/posting/rules_sheet.h"

#include "core/app_info.h"
#include "framework/toolbar.h"
#include "framework/widgets/button.h"
#include "framework/widgets/table_view.h"

namespace tollundra::uploads {
namespace {

constexpr double kMargin = 12;
constexpr double kHeaderHeight = 20;
constexpr QColor kInk = black(185);

void addHeader(TableView& list, const QString& header) {
    list.insertRow({.height = kHeaderHeight, .rowColor = kTransparent},
                   {list, [header](RowView& view) {
                        view.add<Text>(At::bottomLeft(kMargin, kHeaderHeight), header, Font::bold(15), kInk)
                            .shrinkToFit(screenWidth() - 2 * kMargin);
                    }});
}

void addParagraph(TableView& list, const QString& text, Font font, double left) {
    // The same width serves both indents: on a screen 320 wide it is 284, which leaves 24 on the
    // right of the introduction and 12 on the right of a rule.
    const TextBox box{.width = screenWidth() - 3 * kMargin};
    // Measured with the same font and box that draw the text, or the row would not fit its lines.
    list.insertRow({.height = measureText(text, font, box).height() + kMargin, .rowColor = kTransparent},
                   {list, [=](RowView& view) { view.add<Text>(At::topLeft(left, 3), text, font, kInk, box); }});
}

}  // namespace

RulesSheet::RulesSheet() : ModalPanel({.time = 400ms, .ease = Ease::OutCubic}) {
    content().add<Rect>(screenRect(), kWhite);
    auto& list = content().add<TableView>(TableViewOptions{
        .top = Toolbar::kHeight, .bgColor = kTransparent, .topPadding = kMargin, .bottomPadding = 20, .noLines = true});
    const AppRules& rules = appInfo().appRules;
    addParagraph(list, rules.introduction, Font::light(14), kMargin);
    for (const AppRules::Rule& rule : rules.rules) {
        addHeader(list, rule.header);
        addParagraph(list, rule.label, Font::lightItalic(14), 2 * kMargin);
    }

    // Added after the list, which it takes as an option.
    auto& toolbar = content().add<Toolbar>("Upload guidelines", ToolbarOptions{.list = list, .line = true});
    toolbar.contents().add<Button>(At::centerRight(screenWidth() - 8, Toolbar::kYCenter), "done", 52, 30, *this,
                                   [this] { close(); });
}

}  // namespace tollundra::uploads
