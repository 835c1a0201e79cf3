/*
 * Journeys of a player on the page of an own upload: making it sticky, editing it and deleting it.
 * The constructor puts it beside a second upload, "Mesa", and opens it from the list, so each test
 * starts on the page. The checks look at both the screen and the requests, because a refused form
 * must send nothing and a failed request must leave the form ready for another try.
 */
#include "core/globals.h"
#include "framework/screen_names.h"
#include "journeys/support/sight.h"
#include "journeys/uploadpage/page_journey.h"
#include "platform/native/activity_indicator.h"
#include "platform/native/text_input.h"

namespace tollundra {
namespace {

using testing::IsEmpty;

class OwnUpload : public PageJourney {
protected:
    OwnUpload() {
        // "Mesa" serves twice: its title is the one already taken when editing, and it is what
        // remains in the list after the deletion.
        community.addUpload({.title = "Mesa", .description = "Dry."});
        community.addUpload({.owner = me});
        openFromList("Floating islands");
    }

    void choose(const QString& action) {
        phone.tapImage("editSeed.png");
        phone.tap(action);
    }

    void confirmDeletionWith(const QString& answer) {
        // Finding the field by its type works whether it is empty or still holds an earlier
        // answer.
        const auto isField = [](const Leaf& leaf) { return dynamic_cast<const TextInput*>(&leaf) != nullptr; };
        phone.tapAt(sightings(isField).at(0).point);
        phone.replaceText(answer);
        phone.tapImage("deletebtn.png");
    }
};

TEST_F(OwnUpload, CanBeStickiedButNotFollowed) {
    EXPECT_FALSE(phone.seesImage("follow.png"));
    choose("Sticky upload");
    dismiss("Stickied!", "Your upload has been stickied! It will now appear at the top of your list of uploads!");
    choose("Sticky upload");
    dismiss("Unstickied!", "Your upload has been unstickied!");
}

TEST_F(OwnUpload, IsEditedOnceTheFormIsInOrder) {
    choose("Edit upload");
    // Saving without any change sends no request.
    phone.tapImage("savebtn.png");
    EXPECT_THAT(wire().requests("edit_seed"), IsEmpty());

    phone.replaceText("Mesa");
    phone.tapImage("checkedbox.png");
    phone.tapImage("savebtn.png");
    dismiss("Missing version", "Forgot to select version.");
    phone.tapImage("uncheckedbox.png");
    phone.tapImage("savebtn.png");
    dismiss("Seed exists", "This seed already exists in the database");

    phone.tapAt({100, 66});
    phone.replaceText("Sky islands");
    phone.tapImage("savebtn.png");
    dismiss("Edited!", "Your seed has been edited. It can take a few minutes before the changes take effect.");
    EXPECT_FALSE(phone.seesImage("savebtn.png"));
    // A restart fetches the upload anew, so the title seen is not just what the form left behind.
    phone.restart();
    EXPECT_TRUE(phone.sees("Sky islands"));
}

TEST_F(OwnUpload, IsDeletedOnlyAfterATypedYesAndMayBeTriedAgain) {
    choose("Delete upload");
    phone.tap("Delete");
    // The answer is case-sensitive: "yes" sends nothing, "Yes" does.
    confirmDeletionWith("yes");
    EXPECT_THAT(wire().requests("delete_seed"), IsEmpty());

    wire().fail("delete_seed");
    confirmDeletionWith("Yes");
    EXPECT_EQ(phone.alert().title, "Oops!");
    phone.tap("Ok");
    EXPECT_FALSE(isActivityIndicatorShown());

    wire().restore("delete_seed");
    // The typed answer is still in place after the failure, so it need not be entered again.
    phone.tapImage("deletebtn.png");
    dismiss("Seed deleted", "Your seed has been deleted.");
    EXPECT_EQ(phone.screen(), screens::kSeedList);
    EXPECT_TRUE(phone.sees("Mesa"));
    EXPECT_FALSE(phone.sees("Floating islands"));
    EXPECT_EQ(globals().uploadsAmount, 0);
}

}  // namespace
}  // namespace tollundra
