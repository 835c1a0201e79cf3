/*
 * Writes, damages and rereads appdata.bin to pin down how the settings survive restarts, older
 * files and a full disk. The file holds JSON in Base64 with a filler byte after each character;
 * store() and stored() convert it by themselves, so the tests do not lean on the code they check.
 * A call of makeAppData plays a start of the app, and updateAppData a save.
 */
#include "core/app_data.h"

#include "platform/native/alert_view.h"
#include "platform/native/native_controls.h"
#include "protocol/json.h"
#include "support/core_fixture.h"
#include "support/full_disk.h"

namespace tollundra {
namespace {

class AppDataFile : public CoreTest {
protected:
    // With q as the filler, {} becomes e30= and then eq3q0q=q. stored() skips the filler, so its
    // value does not matter there.
    void store(const QByteArray& text) const {
        QByteArray disguised;
        for (const char character : text.toBase64()) disguised.append(character).append('q');
        file.write(disguised);
    }

    QByteArray stored() const {
        const QByteArray disguised = file.read().value();
        QByteArray base64;
        for (qsizetype index = 0; index < disguised.size(); index += 2) base64 += disguised[index];
        return QByteArray::fromBase64(base64);
    }

    const File file = File::documents("appdata.bin");
};

TEST_F(AppDataFile, FirstStartWritesTheDefaultsAndTheNextOneNothing) {
    creator::makeAppData();
    EXPECT_EQ(stored(), R"({"alerts":"","background":0,"commentsSort":"Top rated",)"
                        R"("defaultPlatform":"~ChooseDefPlatform~","f_userinfo":{"active":false},)"
                        R"("hasRated":"f20 false 1","last_comment":0,"last_downvote":[],"last_notif":0,)"
                        R"("last_report":[],"last_uploads":[],"tutorials":{},"watermarks":"no"})");

    const auto first = file.read();
    creator::makeAppData();
    EXPECT_EQ(file.read(), first);
    creator::updateAppData();
    // Even unchanged settings give different bytes when they are written, so the equal bytes above
    // show that the second start wrote nothing.
    EXPECT_NE(file.read(), first);
}

TEST_F(AppDataFile, EveryValueSurvivesARestart) {
    // The keys stand in sorted order because QJsonObject writes them that way; in another order
    // the comparison of the whole text would fail.
    const QByteArray text = R"({"alerts":17,"background":"custombg0.jpg","commentsSort":"Newest",)"
                            R"("defaultPlatform":"PC","f_userinfo":{"active":true,"nickname":"Zoë"},)"
                            R"("featuredBadge":{"PC":"1700"},"hasRated":"true","last_comment":5,)"
                            R"("last_downvote":[{"commentid":8,"time":6}],"last_notif":9,"last_report":[1,2],)"
                            R"("last_uploads":[3],"tutorials":{"searchSeeds":true},"watermarks":"yes"})";
    store(text);
    // Cuts off the last filler byte, which leaves an odd length that must still decode in full.
    file.write(file.read()->chopped(1));

    creator::makeAppData();
    creator::updateAppData();

    EXPECT_EQ(stored(), text);
    EXPECT_EQ(appdata().defaultPlatform, "PC");
}

TEST_F(AppDataFile, AnOlderFileIsCompletedAndKeepsUnknownKeys) {
    store(R"({"hasRated":false,"background":"7","alerts":"12","future":[1]})");
    creator::makeAppData();

    const QJsonObject after = json::parseObject(stored()).value();
    // A false where text belongs gives way to the default. Below, the text 7 becomes a number for
    // background, while alerts keeps its 12 as text.
    EXPECT_EQ(after["hasRated"], "f20 false 1");
    EXPECT_EQ(after["commentsSort"], "Top rated");
    EXPECT_EQ(after["future"], QJsonArray{1});
    EXPECT_EQ(after["alerts"], "12");
    EXPECT_EQ(std::get<int>(appdata().background), 7);
    EXPECT_EQ(std::get<QString>(appdata().alerts), "12");
}

TEST_F(AppDataFile, AFileThatDoesNotDecodeIsSetAside) {
    file.write("\xff not ours");
    creator::makeAppData();
    EXPECT_TRUE(creator::readAppData());
    EXPECT_EQ(File::documents("appdata.broken").read(), "\xff not ours");
}

TEST_F(AppDataFile, AFullDiskKeepsTheFileAndSaysSoOnceUntilAWriteSucceeds) {
    creator::makeAppData();
    const QByteArray before = stored();
    const Alert unsaved{"Oops!", "Your settings could not be saved. The device may be out of space.", {"Ok"}};
    for (int round = 0; round < 2; ++round) {
        int shown = 0;
        {
            const FullDisk full(4);
            appdata().last_notif = 5;
            for (int write = 0; write < 3; ++write) creator::updateAppData();
            // Each round saves again after the click. If every failed save brought up an alert,
            // this loop would not end.
            while (!nativeAlerts().empty()) {
                EXPECT_EQ(nativeAlerts(), std::vector{unsaved});
                nativeControls().alerts().front()->close({AlertEvent::Action::Clicked, 1});
                ++shown;
                creator::updateAppData();
            }
        }
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(appdata().last_notif, 5);
        // With the first value back, a save that succeeds restores the text of before and lets the
        // next round show its alert again.
        appdata().last_notif = 0;
        creator::updateAppData();
        EXPECT_EQ(stored(), before);
    }
}

}  // namespace
}  // namespace tollundra
