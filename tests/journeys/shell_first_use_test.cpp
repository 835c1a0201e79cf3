// The shell around the real screens, from a new installation on.
#include "journeys/support/journey.h"
#include "protocol/share_code.h"

namespace tollundra {
namespace {

using FirstUseJourney = Journey;

// Takes the whole path of a newcomer, from the choice of a name over platform and hints to their
// own profile. The order of the taps is that of the app's screens, so a new step there needs a tap
// here.
TEST_F(FirstUseJourney, ANewcomerRegistersAndFindsTheMenuOnEveryKindOfDevice) {
    community.addSeeds(3);
    for (const auto& [device, edition] :
         {std::pair("320x480", Edition::Pro), std::pair("ipad", Edition::Lite), std::pair("android", Edition::Lite)}) {
        SCOPED_TRACE(device);
        // The community outlasts the loop, so each device brings a player of its own, such as
        // New_ipad; a repeated name would no longer be a newcomer's.
        const QString name = QString("New_") + device;
        phone.replace([&, device = device, edition = edition](PhoneSetup& setup) {
            setup = {.device = device, .edition = edition, .player = {"G:" + name, name, name}, .isNewInstall = true};
        });
        phone.launch();
        phone.tapImage("chooseUsername.png");
        phone.tapImage("defaultPlatformsPC.png");
        phone.tapPart("You can always change");
        phone.tapAt({100, 300});  // The list's hint.
        phone.tapImage("categories.png");
        phone.tapImage("tutorialSearchUser.png");
        phone.tap(name);
        EXPECT_EQ(phone.screen(), screens::kProfile);

        // The second start goes straight to the menu, without the hints, and raises no alert.
        phone.restart();
        phone.chooseFromMenu("Skins");
        EXPECT_EQ(creator::getSceneProperties().category, "Skins");
        EXPECT_EQ(phone.alert(), Alert());
    }
}

TEST_F(FirstUseJourney, LinksOpenRealScreensWhoseBackButtonsLeadToTheUploadList) {
    const qint64 id = community.addUpload({.title = "Floating islands"});
    phone.launch({.link = shareLink(QString::number(id))});
    EXPECT_EQ(phone.screen(), screens::kSeed);
    phone.openLink("tollundra://u/uploader");
    EXPECT_EQ(phone.screen(), screens::kProfile);

    // The profile was opened over the upload, so the first step back leads there and the second to
    // the list. The title is checked on both, since a screen's name alone does not show that its
    // content is back.
    phone.tapImage("back.png");
    EXPECT_EQ(phone.screen(), screens::kSeed);
    EXPECT_TRUE(phone.sees("Floating islands"));
    phone.tapImage("back.png");
    EXPECT_EQ(phone.screen(), screens::kSeedList);
    EXPECT_TRUE(phone.sees("Floating islands"));
}

}  // namespace
}  // namespace tollundra
