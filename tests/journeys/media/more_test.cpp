/*
 * Walks through the rows of the More screen and checks where each one leads: to a page inside the
 * app, to an address handed to the system, or to a mail draft. open() brings the phone to the
 * screen, and the two static helpers read the web view on the stage and the newest recorded draft.
 * Setup that the app reads at launch is done before open() or followed by a restart.
 */
#include "journeys/support/journey.h"
#include "platform/native/web_view.h"
#include "support/find_shown.h"

namespace tollundra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MoreJourney : public Journey {
protected:
    void open() {
        phone.launch();
        phone.chooseFromMenu("More");
    }

    static const WebView* webView() {
        // The predicate accepts the first web view found; a null result means that no page is
        // open.
        return findShown<WebView>(stage(), [](const WebView&) { return true; });
    }
    static const Mail& lastMail() {
        // Needs at least one draft, so call it after a tap that should have written a mail.
        return recorded().mailComposer.drafts.at(recorded().mailComposer.drafts.size() - 1);
    }
};

TEST_F(MoreJourney, VisitsAboutAndTheSocialPages) {
    open();
    phone.tap("About");
    EXPECT_TRUE(phone.sees("Tollundra Pro v802"));
    phone.tapImage("more-twitter.png");
    EXPECT_THAT(recorded().opener.opened, ElementsAre(community.site() + "twitter/tollundra"));
    phone.tapImage("back.png");

    for (const auto& [row, path] : {std::pair{"Follow us", "twitter/"}, {"Like us on facebook", "facebook/"}}) {
        phone.tap(row);
        ASSERT_TRUE(webView());
        EXPECT_EQ(webView()->address(), community.site() + path + "tollundra");
        phone.tapImage("back.png");
        EXPECT_FALSE(webView());
        EXPECT_EQ(phone.screen(), screens::kMore);
        EXPECT_EQ(creator::getSceneProperties().taps, 0);
    }

    phone.tap("Follow us");
    // Following a link into the app has to take the open page down as well, without a tap on its
    // back button.
    phone.openLink("tollundra://u/alex");
    EXPECT_FALSE(webView());
}

TEST_F(MoreJourney, TellsAFriendAboutThisEdition) {
    community.setAppInfo("email_tell_t",
                         QJsonObject{{"subject", "<appname> <applink>"}, {"body", "<b><appname></b> <applink>"}});
    phone.replace([](PhoneSetup& setup) { setup.edition = Edition::Lite; });
    open();
    phone.tap("Tell a friend");
    // The subject has its app name filled in but keeps <applink> as plain text; the body gets
    // both, and its own markup survives.
    EXPECT_EQ(lastMail().subject, "Tollundra Lite <applink>");
    EXPECT_EQ(lastMail().htmlBody, "<b>Tollundra Lite</b> " + community.site() + "store/lite");

    // Without a template from the server the app falls back on its built-in wording.
    appInfo().email_tell_t.reset();
    phone.tap("Tell a friend");
    EXPECT_EQ(lastMail().subject, "Check out Tollundra Lite");
}

TEST_F(MoreJourney, RatingCountsFromTheNextStart) {
    open();
    appdata().hasRated = "f20 false 1";
    creator::updateAppData();
    phone.tap("Rate this app");
    phone.tap("Other apps");
    EXPECT_THAT(recorded().opener.opened,
                ElementsAre(community.site() + "store/reviews?id=1", community.site() + "store/apps"));
    // The tap alone is not the end of it: the stored value is checked after a restart, when it
    // must read "true".
    phone.restart();
    EXPECT_EQ(appdata().hasRated, "true");
}

TEST_F(MoreJourney, OnlyAModeratorsMailIsExpress) {
    open();
    phone.tap("Contact us");
    EXPECT_THAT(lastMail().to, ElementsAre("support@example.org"));
    EXPECT_THAT(wire().requests("hasEmailedExpress"), IsEmpty());

    community.makeModerator(me);
    // The phone has to start again before the menu row is expected to change to the express one.
    phone.restart();
    phone.chooseFromMenu("More");
    phone.tap("Contact us express");
    EXPECT_EQ(lastMail().subject, "Contact");
    EXPECT_EQ(wire().last("hasEmailedExpress").params["nickname"], "Alex");
    EXPECT_EQ(phone.alert().title, "");
}

}  // namespace
}  // namespace tollundra
