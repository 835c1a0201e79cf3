/*
 * Links names from PSN, Mojang, Xbox and Game Center, then looks at the Facebook friends, who are
 * listed, invited and visited. A name goes in through the open panel's single field, and linked()
 * asks the server which name it kept. Friends come from the recorded Facebook account and are
 * matched to players by the fbid each player has registered. The ordering of friends is also
 * tested without a phone.
 */
#include "journeys/users/settings_journey.h"
#include "users/facebook/friend_list.h"

namespace tollundra {
namespace {

class OutsideAccountsJourney : public SettingsJourney {
protected:
    // Needs a panel to be open, since the field is hit by position. The Mojang panel has a button
    // image of its own, which is why the button can be passed in.
    void submit(const QString& name, const QString& button = "link.png") {
        phone.tapAt({187, 197});
        phone.replaceText(name);
        phone.tapImage(button);
    }

    QString linked(const char* service) {
        return community.call("getLinkedUsernames", {}, me).object()[service].toString();
    }

    // Sets the previous screen by hand, because the jump skips the way that a user would have
    // come; the way back relies on it.
    void openFriends() {
        phone.launch();
        phone.jumpTo(screens::kFindFbFriends,
                     [] { creator::insert({.pageLabel = "Friends", .prevScene = screens::kSeedList}); });
    }
};

TEST_F(OutsideAccountsJourney, NamesAreLinkedAsTypedAndUnlinked) {
    community.call("linkPSN", {{"username", "old_psn"}}, me);
    openSettings("Link accounts");
    EXPECT_FALSE(phone.sees("Unlink mojang"));
    phone.tap("Unlink PSN");
    EXPECT_FALSE(phone.sees("old_psn"));
    EXPECT_EQ(linked("psn"), "");
    phone.tapImage("account-playstation.png");
    submit("new_psn");
    EXPECT_TRUE(phone.sees("new_psn") && phone.sees("Unlink PSN"));

    phone.tapImage("account-mojang.png");
    // Blanks alone count as no name, while the blank in front of a real name is kept further down.
    submit("  ", "signin.png");
    EXPECT_EQ(phone.alert().message, "Missing username");
    phone.tap("Ok");
    // Of 51 characters, the blank and 49 letters are kept, 50 in all. The letter takes two bytes
    // in UTF-8, so the limit counts characters and not bytes.
    submit(' ' + QString(50, u'é'), "signin.png");
    EXPECT_TRUE(phone.sees("Unlink mojang"));
    EXPECT_EQ(linked("mojang"), ' ' + QString(49, u'é'));
}

TEST_F(OutsideAccountsJourney, LinkedNamesThatAreNoJsonObjectChangeNothingAndSayNothing) {
    community.call("linkPSN", {{"username", "old_psn"}}, me);
    // The closing brace is missing, so although a name is linked, the screen can show neither it
    // nor the button to unlink it.
    wire().answer("getLinkedUsernames", R"({"psn": "old_psn")");
    openSettings("Link accounts");
    EXPECT_EQ(phone.alert(), Alert());
    EXPECT_FALSE(phone.sees("old_psn") || phone.sees("Unlink PSN"));
}

TEST_F(OutsideAccountsJourney, AGamertagIsLinkedOnlyAsItsGamercardSpellsIt) {
    openSettings("Link accounts");
    phone.tapImage("account-xbox.png");
    // Slash and question mark are separators in a URL, so this tag tests that it is handled as one
    // name.
    submit("no/such?tag");
    dismiss("User does not exist");
    // A title on a page with status 404 must not be taken for a gamertag, and neither must an
    // empty title on a good page.
    for (const HttpReply& page : {HttpReply{404, "<title>Not found</title>"}, HttpReply{200, "<title></title>"}}) {
        wire().answer(".card", page.body, page.status);
        submit("owl");
        dismiss("Oops!");
    }
    EXPECT_TRUE(wire().requests("linkXbox").empty());

    // The page has two titles, and the second holds the tag, with an HTML entity in it. What gets
    // linked is "René Owl", not the "rene owl" that was typed.
    wire().answer(".card", "<title>Cards</title>\n<title>Ren&eacute; Owl</title>");
    submit("rene owl");
    EXPECT_TRUE(phone.sees("René Owl"));
    EXPECT_EQ(linked("xbox"), "René Owl");
}

TEST_F(OutsideAccountsJourney, ALatePsnReplyLeavesTheNextPanelOpen) {
    openSettings("Link accounts");
    phone.tapImage("account-playstation.png");
    // The reply is held until the PSN panel is closed and the next one is open, the moment at
    // which it could close the wrong panel.
    wire().hold("linkPSN");
    submit("owl");
    phone.tapImage("crossclose.png");
    phone.tapImage("account-mojang.png");
    wire().release("linkPSN");
    phone.settle();
    // Tapping the cross again needs the Mojang panel to be still there. The late reply was used
    // all the same, as the linked name shows.
    phone.tapImage("crossclose.png");
    EXPECT_TRUE(phone.sees("owl"));
}

TEST_F(OutsideAccountsJourney, TheGameCenterCardFollowsOneLogInWhileTheScreenIsOpen) {
    openSettings("Link accounts");
    for (const char* alias : {"Alex the Second", "Alex the Third"}) {
        recorded().gameNetwork.player = GamePlayer{me.udid, alias};
        // Each resume offers a log in, but the card keeps the first alias for as long as the
        // screen stays open.
        phone.resume();
    }
    EXPECT_EQ(phone.screen(), screens::kLinkAccounts);
    EXPECT_TRUE(phone.sees("Alex the Second"));
    EXPECT_FALSE(phone.sees("Alex the Third"));
}

TEST_F(OutsideAccountsJourney, FacebookFriendsAreGroupedInvitedAndVisited) {
    // Registers two players under their Facebook ids: Ant is the friend called Ada, and Zed is the
    // one called Zoe.
    for (const auto& [fbid, nickname] : {std::pair{"1", "Ant"}, {"2", "Zed"}}) {
        community.call("find_facebook_friends", {{"fbid", fbid}, {"friends", QJsonArray()}},
                       community.addUser(nickname));
    }
    community.setAppInfo("fb_invite_t", QJsonObject{{"name", "<username> invites you"}});
    recorded().facebook.account->friends = {
        {"1", "Ada"}, {"3", "Finn of the very long name"}, {"4", "Émile"}, {"2", "Zoe"}, {"5", "dora"}};
    openFriends();
    // Players are shown with nickname and Facebook name. The others follow with neither case nor
    // accents affecting the order: dora, Émile, Finn, whose long name is cut and ends in two dots.
    EXPECT_TRUE(phone.texts().join('|').endsWith("Zed|Zoe|Ant|Ada|dora|Émile|Finn of the very long.."));

    phone.tapImageNear("invite.png", "Émile");
    EXPECT_EQ(recorded().facebook.published["4"]["name"].toString(), "Alex invites you");
    dismiss("Invited!");

    phone.tap("Zed");
    EXPECT_EQ(phone.screen(), screens::kProfile);
    EXPECT_FALSE(recorded().facebook.isLoggedIn);
    phone.tapImage("back.png");
    // The list is there again on the way back without another Facebook log in.
    EXPECT_TRUE(phone.sees("Zoe"));
    EXPECT_FALSE(recorded().facebook.isLoggedIn);
    phone.tapImage("back.png");
    EXPECT_EQ(phone.screen(), screens::kSeedList);
}

TEST_F(OutsideAccountsJourney, AFriendAloneInTheGroupIsOneBlockAndTheInvitationKeepsTheUsernameAsItIs) {
    // The percent sign must come through the invitation unchanged, in the name as well as in the
    // description.
    usePhoneOf(community.addUser("100% Alex"));
    community.setAppInfo("fb_invite_t",
                         QJsonObject{{"name", "<username> invites you"}, {"description", "Build with <username>"}});
    // Exactly 22 bytes long, and still shown whole.
    recorded().facebook.account->friends = {{"7", "Twenty-two bytes, yes!"}};
    openFriends();
    EXPECT_TRUE(phone.sees("Twenty-two bytes, yes!") && phone.seesImage("listrow4.png"));
    EXPECT_TRUE(phone.seesImage("friendswithouttollundraprolite.png"));
    // The group of friends who do play is empty, so its heading must be left out too.
    EXPECT_FALSE(phone.seesImage("friendswithtollundraprolite.png"));

    phone.tapImage("invite.png");
    EXPECT_EQ(recorded().facebook.published["7"]["name"].toString(), "100% Alex invites you");
    EXPECT_EQ(recorded().facebook.published["7"]["description"].toString(), "Build with 100% Alex");
    dismiss("Invited!");
}

TEST(FacebookFriends, NamesFoldToTheirBaseLettersForOrdering) {
    // One letter may fold to two, as in Straße and Ærø, and × folds to x. Ł has no base letter
    // here and stays as it is.
    const std::pair<QString, QString> names[] = {{"Émile", "emile"},   {"ÅSA Ærø", "asa aero"}, {"Straße", "strasse"},
                                                 {"Ÿv×Ðan", "yvxdan"}, {"Çà Ñü", "ca nu"},      {"Łukasz", "Łukasz"}};
    for (const auto& [name, folded] : names) EXPECT_EQ(users::foldName(name), folded);

    std::vector<users::ListedFriend> friends;
    for (const auto& [name, nickname] : std::initializer_list<std::pair<QString, QString>>{
             {"Zoe", ""}, {"Zed", "Bo"}, {"Élan", ""}, {"adam", ""}, {"émile", "Bo"}, {"Emma", ""}, {"Ann", "Cy"}}) {
        // A friend with a nickname gets a udid and so counts as a player; the others have an empty
        // one.
        friends.push_back({{"", name}, {.udid = nickname.isEmpty() ? "" : "G:" + nickname, .nickname = nickname}});
    }
    users::sortFriends(friends);
    QStringList order;
    for (const auto& each : friends) order << each.name;
    // Players come first, then the rest, each group by folded name: "elan" comes before "emma",
    // while an unfolded É would sort behind Zoe.
    EXPECT_EQ(order, (QStringList{"Ann", "émile", "Zed", "adam", "Élan", "Emma", "Zoe"}));
}

TEST_F(OutsideAccountsJourney, SignedOutTheFriendsScreenLooksForFriendsBehindTheWayBack) {
    signOut();
    openFriends();
    EXPECT_TRUE(recorded().facebook.isLoggedIn);
    EXPECT_EQ(wire().last("find_facebook_friends").params["fbid"], "100");
    // Counted after the screen has opened, so that only the sign-in caused by the tap makes the
    // difference of one.
    const int shown = recorded().gameNetwork.signInsShown;
    phone.tap("Log in");
    EXPECT_FALSE(recorded().facebook.isLoggedIn);
    EXPECT_EQ(recorded().gameNetwork.signInsShown, shown + 1);
    EXPECT_EQ(phone.screen(), screens::kSeedList);
}

}  // namespace
}  // namespace tollundra
