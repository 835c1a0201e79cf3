/*
 * Paints, applies and saves avatars in the editor, then tests the file of saved designs and the
 * drawing class directly. An avatar is 64 cells, 8 by 8, counted row by row from the top left, and
 * its code is a hex colour and a '#' for each cell. Painted results are judged by the last upload,
 * saved designs by reading their file back.
 */
#include "framework/avatars/avatar_code.h"
#include "framework/avatars/avatar_palette.h"
#include "journeys/users/settings_journey.h"
#include "support/full_disk.h"
#include "users/avatar_editor/drawing.h"
#include "users/avatar_editor/saved_avatars.h"

namespace tollundra {
namespace {

// One colour for the whole avatar: 64 times seven characters, such as "FF0000#", make a code of
// 448.
QString plain(const char* color) { return (QString(color) + '#').repeated(64); }

class AvatarEditorJourney : public SettingsJourney {
protected:
    // The canvas lies above the Undo button, flush with its left edge.
    QPointF cell(int column, int row) const {
        // A cell is 31.875 wide. The button's position is the origin: column 0 has its centre at
        // -32 + 15.94 = -16.06, and row 7, the lowest, at -26.5 - 15.94 = -42.44.
        constexpr double kCell = 255.0 / 8;
        return phone.pointOfImage("ava-undo.png") + QPointF(-32 + (column + 0.5) * kCell, -26.5 - (7.5 - row) * kCell);
    }

    // Leaves the editor when the upload is accepted, so it has to be the last step on the canvas.
    std::vector<QColor> applied() {
        phone.tapImage("apply.png");
        return avatar::pixelsOf(wire().last("upload_avatar").params["avatar"].toString());
    }

    static constexpr double kColumnX = 349;
    static constexpr QPointF kLastDesign{283, 97};
};

TEST_F(AvatarEditorJourney, WhatIsPaintedBecomesTheAvatar) {
    openSettings("Edit avatar");
    phone.tapAt({kColumnX, 628});  // The palette's tenth colour, near the foot of the screen.
    phone.tapImage("fill.png");
    phone.tapAt({kColumnX, 176});  // White, now the second of the recent colours.
    phone.drag(cell(0, 1), cell(3, 1));
    phone.tapImage("ava-undo.png");
    phone.tapImage("eraser.png");
    phone.tapAt(cell(7, 7));
    phone.tapImage("picker.png");
    phone.tapAt(cell(7, 7));
    phone.tapAt(cell(5, 5));
    phone.tapAt(cell(0, 1));

    // Index is row * 8 + column, so the white cells 9 and 10 are columns 1 and 2 of row 1. They
    // outlive the undo, which therefore takes back only part of a stroke. Cell (0, 1) ends in the
    // fill colour because the picker took it up from (5, 5) just before the last tap. The erased
    // cell, 63, is uploaded as grey 150.
    std::vector<QColor> expected(64, avatar::colors()[9]);
    expected[9] = expected[10] = Qt::white;
    expected[63] = QColor(150, 150, 150);
    EXPECT_EQ(applied(), expected);
    EXPECT_EQ(phone.screen(), screens::kAccountSettings);
    EXPECT_EQ(creator::getSceneProperties().fetchAvtr, avatar::codeOf(expected));
    phone.restart();
    EXPECT_EQ(globals().avatar_code, avatar::codeOf(expected));
}

TEST_F(AvatarEditorJourney, ARefusalKeepsTheEditorAndNoChangeSendsNothing) {
    openSettings("Edit avatar");
    phone.tapImage("avatars/pig.png");
    wire().answer("upload_avatar", "Nope");
    phone.tapImage("apply.png");
    dismiss("Oops!");
    EXPECT_EQ(globals().avatar_code, "");

    // Forgets the refused upload, which would otherwise be found by the check for no requests.
    wire().clear();
    phone.tapImage("ava-undo.png");
    phone.tapImage("apply.png");
    EXPECT_EQ(phone.screen(), screens::kAccountSettings);
    EXPECT_TRUE(wire().requests("upload_avatar").empty());
}

TEST_F(AvatarEditorJourney, DesignsAreSavedLoadedAndDeletedAroundADamagedOne) {
    openSettings();
    // The unreadable entry stands in the middle on purpose: it must keep its place in the file
    // while designs on either side of it are added and deleted.
    users::writeSavedAvatars({plain("FF0000"), "damaged", plain("00FF00")});
    phone.tap("Edit avatar");
    phone.tapImage("fill.png");
    phone.tapImage("ava-save.png");
    EXPECT_EQ(users::readSavedAvatars(), (QStringList{plain("FF0000"), "damaged", plain("00FF00"), plain("FFFFFF")}));

    // The long press switches to deleting. The tap on the save button after it adds nothing, as
    // the next list shows.
    phone.tapAt(kLastDesign, 600ms);
    phone.tapImage("ava-save.png");
    // Left of the last design lies the cross of the one before it, so green goes and white stays;
    // the second cross then removes white.
    phone.tapAt(kLastDesign + QPointF(-40, 20));
    phone.tap("Yes");
    phone.wait(1s);
    EXPECT_EQ(users::readSavedAvatars(), (QStringList{plain("FF0000"), "damaged", plain("FFFFFF")}));
    phone.tapAt(kLastDesign + QPointF(20, 20));
    phone.tap("Yes");
    phone.wait(1s);
    EXPECT_EQ(users::readSavedAvatars(), (QStringList{plain("FF0000"), "damaged"}));

    phone.tapImage("ava-done.png");
    // Red now stands in the last design's place, so the damaged entry takes up no room on the
    // screen.
    phone.tapAt(kLastDesign);
    EXPECT_EQ(applied(), std::vector<QColor>(64, Qt::red));
}

TEST_F(AvatarEditorJourney, ADesignThatCannotBeSavedSaysSo) {
    openSettings("Edit avatar");
    phone.tapImage("fill.png");
    {
        // The disk is full only within this block, so the second save succeeds, and the file must
        // then hold the design once.
        const FullDisk full;
        phone.tapImage("ava-save.png");
    }
    dismiss("Oops!");
    phone.tapImage("ava-save.png");
    EXPECT_EQ(users::readSavedAvatars(), QStringList{plain("FFFFFF")});
}

TEST_F(AvatarEditorJourney, TheFileAlternatesBase64WithLettersAndDropsAnUnfinishedEntry) {
    const File file = File::documents("avatars.bin");
    users::writeSavedAvatars({plain("000000")});
    // The 448 characters become 600 in Base64, beginning with "MDAw" for "000". A letter follows
    // each of them: four are spelled out here, the other 596 are the pairs, and a dot with its own
    // letter closes the entry.
    EXPECT_THAT(file.read()->toStdString(), testing::MatchesRegex("M[a-z]D[a-z]A[a-z]w(..){596}[a-z]\\.[a-z]"));
    // Without every second character this reads "YQ==.Yg". The first entry decodes to "a"; the
    // second has no closing dot and is dropped.
    file.write("YxQx=x=x.xYxgx");
    EXPECT_EQ(users::readSavedAvatars(), QStringList{"a"});
}

TEST_F(AvatarEditorJourney, NoiseStaysSmallAndInRangeAndLeavesErasedCellsErased) {
    // Only the first cell is given, as black; the cells after it start out white.
    users::Drawing drawing("000000#");
    drawing.erase(1);
    drawing.addNoise();
    EXPECT_LE(drawing.cells()[0].value(), 5);
    EXPECT_EQ(drawing.cells()[1].alpha(), 0);
    // Skips the first two cells, 7 characters each, and expects at least one of the other 62 to
    // have changed.
    EXPECT_NE(drawing.code().mid(14), plain("FFFFFF").mid(14));
    for (const QColor white : std::span(drawing.cells()).subspan(2)) EXPECT_GE(white.red(), 250);
}

}  // namespace
}  // namespace tollundra
