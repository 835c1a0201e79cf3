/*
 * Checks what the server tells the app about itself: the content tree, the moderators, its own
 * address, announcements and banners. Each test starts a community of its own and compares the
 * JSON that comes back, in two of them after changing settings or host files. The remaining one
 * writes its HTTP request by hand, because it has to choose the headers.
 */
#include "protocol/constants.h"
#include "protocol/escaping.h"
#include "protocol/json.h"
#include "protocol/scrambling.h"
#include "server/rights.h"

namespace tollundra {
namespace {

TEST(AppInfo, SendsTheContentTreeAsOrderedMapsAndTheModerators) {
    Community community;
    community.makeModerator(community.addUser("Mod"));
    community.addUser("Alex");
    community.setSetting("sections", *json::parseArray(R"([
        {"name": "Seeds", "platforms": [
            {"name": "iOS", "versions": ["0.9"], "worldTypes": [{"type": "Old", "filename": "old.png"}]}]},
        {"name": "Art", "color": [1, 2, 3], "custombg": true, "platforms": [{"name": "All"}]}])"));

    const QJsonObject info = community.call("getAppInfo").object();
    // A list becomes a map in which numbered keys keep the order and names lead to the content, so
    // Seeds is both the value of "0" and a key. Without custombg the answer says false, and
    // without a color UIDefaultColor is left out.
    EXPECT_EQ(info["appSections"].toObject(), json::parseObject(R"({"Sections": {"0": "Seeds", "1": "Art",
        "Seeds": {"sectionType": "section", "custombg": false, "platforms": {"0": "iOS", "iOS": ["0.9"]}},
        "Art": {"sectionType": "section", "custombg": true, "UIDefaultColor": [1, 2, 3],
                "platforms": {"0": "All", "All": [""]}}}})"));
    EXPECT_EQ(info["worldTypes"].toObject(), json::parseObject(R"({"Seeds": {"iOS": [{"type": "Old",
        "filename": "old.png", "localFilename": "wt-seeds-ios-old.png", "hasImage": false, "isDefault": true}]}})"));
    EXPECT_EQ(info["moderators"].toObject(), QJsonObject({{"G:mod", true}}));
    EXPECT_EQ(info["minecrafttvchannels"].toArray().size(), 3);
    EXPECT_EQ(info["liveAppVersion"], kBuildNumber);
}

TEST(AppInfo, AddressesFollowTheHostThatWasAsked) {
    const Community community;
    const QByteArray body = encodeForm({"getAppInfo", b64hash("{}")});
    // The link must take its host from Host and its scheme from X-Forwarded-Proto. Content-Length
    // counts the body alone, and a blank line has to stand between the headers and the body.
    const ServerReply reply = community.sendRaw(
        "POST /api/802/ HTTP/1.1\r\nHost: friends.example\r\nX-Forwarded-Proto: https\r\nConnection: close\r\n"
        "Content-Length: " +
        QByteArray::number(body.size()) + "\r\n\r\n" + body);
    EXPECT_EQ(reply.object().value("tw_share_t")[u"link"], "https://friends.example/");
}

TEST(AppInfo, AnnouncementAndBannersComeFromTheHostsFiles) {
    Community community;
    const QByteArray checkAlert = encodeForm({"checkAlert", R"({"paid":false})"});
    EXPECT_EQ(community.post(kAnnouncementPath, checkAlert).body, R"({"id":0})");
    community.setHostFile("announcement", QJsonObject{{"id", 3}, {"imgurl", "<site>party.png"}});
    EXPECT_EQ(community.post(kAnnouncementPath, checkAlert).object()["imgurl"], community.site() + "party.png");

    community.setHostFile("banners",
                          *json::parseObject(R"({"rotating": [{"image": "a", "link": "http://a.example"}]})"));
    // The rotating list is flattened into numbered keys beside its count. Comparing the plain text
    // works because QJsonObject keeps its keys sorted.
    EXPECT_EQ(community.call("check_banner_images").body,
              R"({"constant":false,"count":1,"img1":"a","link":"","link1":"http://a.example"})");
}

}  // namespace
}  // namespace tollundra
