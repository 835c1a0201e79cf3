/*
 * Lists the mini games of the app info with one user's result in each, and offers to launch a game
 * when its row is selected. The screen opens with a loading row; entering it asks for the
 * highscores of the user in the current entry, and the reply replaces that row with one GameRow
 * per game. Each row holds its own copy of the game and a finished result text.
 */
#include "media/statistics/highscores_screen.h"

#include "core/alerts/alerts.h"
#include "core/app_info.h"
#include "framework/lists/row_highlight.h"
#include "framework/screen_names.h"
#include "media/statistics/api.h"
#include "platform/device/opener.h"
#include "platform/display/image.h"

namespace tollundra::media {
namespace {

class GameRow : public TableRow {
public:
    GameRow(MiniGame game, QString result)
        : TableRow(clearRow(40)), game_(std::move(game)), result_(std::move(result)) {}

private:
    void render(RowView& view) override {
        view.add<Image>(At::centerLeft(8, height() / 2), game_.icon, 28, 28);
        // The two lines are laid out from the group's origin and then placed as one block, so they
        // stay centred whatever their height.
        auto& texts = view.add<Group>();
        const auto& label = texts.add<Text>(game_.label, Font::light(14));
        texts.add<Text>(At::topLeft(0, label.bottom() - 2), result_, Font::light(12), white(155));
        texts.place(At::centerLeft(45, height() / 2));
        view.add<Rect>(8, height() - 1, width() - 8, 1, white(50));
    }

    void onEvent(RowEvent event) override {
        highlight_.follow(*view(), event);
        if (!isSelection(event)) return;
        const auto launch = [this](AlertEvent answer) {
            // Button 2 is "Sure!". The web address is opened only if the companion app could not
            // be.
            if (answer.clicked(2) && !openCompanionApp(game_.scheme)) openAddress(game_.link);
        };
        creator::showAlert("Launch game?", "Give " + game_.label + " a try?", {"Cancel", "Sure!"}, {*this, launch});
    }

    MiniGame game_;
    QString result_;
    RowHighlight highlight_{{.background = gray(217), .text = kWhite}};
};

// A rank of 4 and a score of 310 read "Rank: #4    Score: 310".
QString resultIn(const MiniGame& game, const Highscores& highscores) {
    const auto entry = highscores.find(game.gameid.text());
    if (entry == highscores.end()) return "Not played yet";
    return "Rank: #" + entry->rank + "    Score: " + entry->score;
}

}  // namespace

HighscoresScreen::HighscoresScreen()
    : FramedScreen(screens::kHighscores, {.title = "Highscores",
                                          .toolbar = {.line = true},
                                          .levelKeys = {Key::FetchUdid, Key::FetchNick, Key::Section, Key::Page}}),
      list_(addTable()) {
    list_.insertRow<LoadingRow>(Notice{"Fetching highscores"});
}

void HighscoresScreen::entered() {
    api::getHighscoresOfUser(*this, entry().fetchUdid, [this](const Highscores& highscores) {
        list_.deleteAllRows();
        // The app info decides which games appear and in what order, so a game missing from the
        // reply still gets a row.
        for (const MiniGame& game : appInfo().miniGames) list_.insertRow<GameRow>(game, resultIn(game, highscores));
    });
}

}  // namespace tollundra::media
