/*
 * Lists the help questions under headings that stick to the top, and shows the answer to a chosen
 * one on a second screen. The two screens share no object: the list leaves the chosen question in
 * the globals and goes deeper, and the second screen picks it up there and looks up the answer by
 * its id. The list's scroll position is stored on leaving and read from the entry when the list is
 * built.
 */
#include "media/help/help_screen.h"

#include "core/globals.h"
#include "framework/lists/settings_rows.h"
#include "framework/screen_names.h"
#include "media/help/help_texts.h"

namespace tollundra::media {
namespace {

constexpr double kMargin = 10;
constexpr QColor kShade = black(50);
constexpr Font kBodyFont = Font::light(13);

RowLook headingLook() {
    return {.height = 22,
            .ground = black(100),
            .font = Font::regular(13),
            .textLeft = kMargin,
            .textWidth = screenWidth() - 2 * kMargin};
}

class SectionRow : public HeadingRow {
public:
    explicit SectionRow(QString heading) : HeadingRow(std::move(heading), headingLook(), Sticks::Yes) {}

private:
    // The copy that sticks to the top is opaque, or the questions would show through its text.
    void render(RowView& drawn) override {
        HeadingRow::render(drawn);
        // view() is the row's own view in the list, so a different target means the copy is being
        // drawn.
        if (&drawn != view()) drawn.background().setFill(globals().UIDefaultColorSolid().darker(130));
    }
};

RowLook questionLook(const QString& question) {
    // 290 is the text width set below on a screen 320 wide: 320 - 3 * 10.
    const double textHeight = measureText(question, kBodyFont, {.width = 290}).height();
    RowLook look = kClearRowLook;
    // A text 16 high gets the standard row of 30, and one of 32 gets 42.
    look.height = textHeight > 20 ? textHeight + 10 : 30;
    look.font = kBodyFont;
    look.textLeft = kMargin;
    look.textWidth = screenWidth() - 3 * kMargin;
    return look;
}

}  // namespace

HelpScreen::HelpScreen()
    : FramedScreen(screens::kHelp, {.title = "Help", .barScrollsList = false, .keepsLayerOrder = true}),
      table_(addTable()) {
    table_.bg().setFill(kShade);
    const TableView::Batch batch(table_);
    for (const HelpSection& section : readHelp()) {
        table_.insertRow<SectionRow>(section.heading);
        for (const HelpTopic& topic : section.topics) appendQuestion(topic);
    }
    // Comes after the rows, since the list has no length to scroll through before them.
    table_.scrollToY(entry().listPos);
}

void HelpScreen::appendQuestion(const HelpTopic& topic) {
    const auto open = [this, question = HelpQuestion{topic.rowid, topic.question}] {
        // Both the question and the position have to be stored before the other screen opens.
        globals().help = question;
        creator::update({.listPos = table_.getContentPosition()});
        goDeeper(screens::kInfo);
    };
    table_.insertRow<MenuRow>(MenuItem{.label = topic.question, .accessory = kWhiteArrow, .onChosen = {*this, open}},
                              questionLook(topic.question));
}

InfoScreen::InfoScreen()
    : FramedScreen(screens::kInfo, {.title = "Info", .barScrollsList = false, .keepsLayerOrder = true}) {
    ScrollView& page = addScrollView({.horizontalScrollDisabled = true});
    page.bg().setFill(kShade);

    // With no question chosen, an empty one stands in and the heading is blank.
    const HelpQuestion question = globals().help.value_or(HelpQuestion());
    const double width = screenWidth() - 2 * kMargin;
    const auto& heading = page.content().add<Text>(At::topCenter(screenWidth() / 2, 20), question.label,
                                                   Font::regular(18), kWhite, TextBox{width, 0, Align::Center});
    // The line breaks around the answer keep it clear of the heading and of the page's end.
    page.content().add<Text>(At::topLeft(kMargin, heading.bottom()), '\n' + answerTo(question.rowid) + '\n', kBodyFont,
                             kWhite, TextBox{width});
}

}  // namespace tollundra::media
