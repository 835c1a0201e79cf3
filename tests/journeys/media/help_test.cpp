/*
 * Covers two reference screens: the command list, whose contents and searches come from the
 * server, and the help pages, whose texts are read through media::readHelp(). Both suites are
 * plain aliases of Journey, so each test drives the phone itself and arranges the replies it
 * needs. The last test runs the same gestures on both screens, because they react differently to a
 * tap on the bar.
 */
#include "core/globals.h"
#include "journeys/support/journey.h"
#include "media/help/help_texts.h"

namespace tollundra {
namespace {

using testing::ElementsAre;
using testing::Pair;

using CommandsJourney = Journey;
using HelpJourney = Journey;

TEST_F(CommandsJourney, TheServerSearchesTheReference) {
    phone.launch();
    phone.chooseFromMenu("Commands");
    EXPECT_TRUE(phone.sees("PC Commands"));
    EXPECT_TRUE(phone.sees("/me <action>"));

    // The search field is found by the text it shows at the moment, so each call has to name the
    // term typed by the call before. The line break submits the search.
    const auto search = [&](const QString& shown, const QString& text) {
        phone.tap(shown);
        phone.replaceText(text);
        phone.type("\n");
    };
    search("Search..", "THUNDER");
    EXPECT_TRUE(phone.sees("World"));
    EXPECT_TRUE(phone.seesPart("/weather"));
    EXPECT_FALSE(phone.sees("/me <action>"));

    search("THUNDER", "xyzzy");
    EXPECT_TRUE(phone.sees("No commands"));
    // An empty term is a search too, and brings the whole list back.
    search("xyzzy", "");
    EXPECT_TRUE(phone.sees("/me <action>"));
}

TEST_F(CommandsJourney, OnlyNeighboursShareACardAndABadReplyIsAFailure) {
    phone.launch();
    wire().answer("fetch_commands", R"([{"type": "A", "command": "/1"}, {"type": "A", "command": "/2"},
                                        {"type": "B", "command": "/3"}, {"type": "A", "command": "/4"}])");
    phone.chooseFromMenu("Commands");
    // The pattern keeps just headings and commands. The type A gets a second heading because B
    // stands between its entries: rows are grouped by neighbour, not gathered by type.
    EXPECT_THAT(phone.texts().filter(QRegularExpression("^(A|B|/.)$")),
                ElementsAre("A", "/1", "/2", "B", "/3", "A", "/4"));

    wire().answer("fetch_commands", "{}");
    phone.jumpTo(screens::kCommands);
    EXPECT_EQ(phone.alert().title, "Oops!");
    // The waiting text stays behind the alert, since no list came to replace it.
    EXPECT_TRUE(phone.sees("Fetching commands"));
}

TEST_F(HelpJourney, EveryQuestionHasItsOwnAnswer) {
    phone.launch();
    std::vector<std::pair<QString, size_t>> sizes;
    for (const auto& [heading, topics] : media::readHelp()) {
        sizes.emplace_back(heading, topics.size());
        for (const auto& topic : topics) {
            EXPECT_NE(topic.answer, "") << topic.rowid.toStdString();
            // Looks the answer up by id again, so two topics that share an id but not an answer
            // would fail here.
            EXPECT_EQ(media::answerTo(topic.rowid), topic.answer);
        }
    }
    EXPECT_THAT(sizes, ElementsAre(Pair("Uploads", 10), Pair("Tools", 3), Pair("Account", 8), Pair("PM", 4),
                                   Pair("Avatars", 2), Pair("Moderation", 4), Pair("Servers", 1)));
    EXPECT_EQ(media::answerTo("unknown"), "");
}

TEST_F(HelpJourney, ReadsTwoAnswersAndComesBackToTheSamePlace) {
    phone.launch();
    phone.chooseFromMenu("Help");
    phone.tap("What is a seed?");
    EXPECT_TRUE(phone.seesPart("A seed is the word or number"));
    phone.tapImage("back.png");

    const QString question = "What are moderators?";
    phone.scrollTo(question);
    // Taken after scrolling and before the tap, so that equality later proves the scroll offset
    // was restored and not just the screen.
    const QPointF place = phone.pointOf(question);
    phone.tap(question);
    EXPECT_EQ(phone.screen(), screens::kInfo);
    EXPECT_TRUE(phone.seesPart("Moderators are players"));
    phone.tapImage("back.png");
    EXPECT_EQ(phone.pointOf(question), place);
    EXPECT_EQ(creator::getSceneProperties().taps, 0);
}

TEST_F(HelpJourney, ATapOnTheBarLeavesTheQuestionsWhereTheyAreAndTheSideMenuOpensFromItsEdge) {
    phone.launch();
    for (const QString entry : {"Help", "Commands"}) {
        SCOPED_TRACE(entry.toStdString());
        phone.chooseFromMenu(entry);
        phone.drag({187, 600}, {187, 200});
        phone.drag({187, 300}, {187, 400});  // Which brings back a bar that has folded away.
        const QString lowDown = phone.texts().last();
        const QPointF place = phone.pointOf(lowDown);
        phone.tapAt({screenWidth() / 2, 30});
        // The tap on the bar must move the list on Commands and leave it alone on Help. The sees()
        // check comes first so that pointOf() isn't asked for a text that has scrolled away.
        EXPECT_EQ(phone.sees(lowDown) && phone.pointOf(lowDown) == place, entry == "Help");

        // Neither lifts its bar above the strip that lies over the menu button's left end.
        phone.drag({4, 42}, {150, 42});
        EXPECT_TRUE(phone.sees("Tools"));
        phone.tapAt({screenWidth() - 20, 300});
    }
}

}  // namespace
}  // namespace tollundra
