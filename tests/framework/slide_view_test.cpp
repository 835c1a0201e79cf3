/*
 * Drives a SlideView of three small pictures with simulated touches and a simulated clock, and
 * checks which picture ends up on the screen. The fixture puts each view into a fresh row of a
 * scrolling table, swipes it, and reads back the names of the files drawn. Row events and
 * kViewingImage events are collected in two lists, which tell a touch that turned the strip from
 * one that went to the row.
 */
#include "framework/pictures/slide_view.h"

#include "framework/pictures/image_viewer.h"
#include "framework/widgets/table_view.h"
#include "pictures_fixture.h"
#include "platform/native/web_view.h"
#include "support/recording_services.h"

namespace tollundra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SlideViewTest : public PicturesTest {
protected:
    static constexpr QPointF kMiddle{180, 150};
    static constexpr QPointF kOnReportButton{330, 262};

    SlideViewTest() {
        for (const QString name : {"a.jpg", "b.jpg", "c.jpg"}) {
            images->push_back({.path = writePicture(name, {32, 24}), .hasImage = true});
        }
        creator::addRuntimeListener(lifetime, kViewingImage,
                                    [this](const auto& event) { viewed.push_back(event.image); });
    }

    // Clears the table first, so that one view exists at a time and stands at the top, where the
    // two touch points hit it. The row is 2000 high to give the table something to scroll. The
    // pictures are passed as a shared list, so a test changes that list before it calls this.
    SlideView& show(SlideViewOptions options = {}) {
        table.deleteAllRows();
        TableRow& row =
            table.insertRow({.height = 2000}, {}, {lifetime, [this](RowEvent event) { rowEvents.push_back(event); }});
        options.images = images;
        options.row = row;
        return row.view()->add<SlideView>(std::move(options));
    }

    void swipe(double dx, QPointF from = kMiddle) {
        drag(from, from + QPointF(dx, 0), 4);
        // The strip needs time to come to rest before a test can expect a single picture at the
        // left edge.
        ticker.advance(300ms);
    }

    static QStringList pictureNames(const SlideView& view) {
        QStringList names;
        for (const Image* image : shown<Image>(view)) names << image->file().name();
        return names;
    }

    TableView& table = stage().add<TableView>();
    std::shared_ptr<std::vector<SlideImage>> images = std::make_shared<std::vector<SlideImage>>();
    std::vector<int> viewed;
    std::vector<RowEvent> rowEvents;
};

TEST_F(SlideViewTest, ASwipeOfMoreThanFortyTurnsToANeighbour) {
    auto& view = show();
    const std::pair<double, QString> steps[] = {{100, "a.jpg"},  {-40, "a.jpg"}, {-41, "b.jpg"}, {-200, "c.jpg"},
                                                {-100, "c.jpg"}, {40, "c.jpg"},  {41, "b.jpg"}};
    // The steps build on each other. From a.jpg, 100 to the right has nowhere to go and 40 to the
    // left is not enough, but 41 reaches b.jpg. A swipe of 200 still turns by one picture. The
    // swipes that change nothing add nothing to viewed, hence 1, 2, 1.
    for (const auto& [dx, name] : steps) {
        swipe(dx);
        EXPECT_THAT(pictureNames(view), ElementsAre(name)) << dx;
        EXPECT_EQ(shown<Image>(view).front()->screenBounds().left(), 0);
    }
    EXPECT_THAT(viewed, ElementsAre(1, 2, 1));
    EXPECT_THAT(rowEvents, IsEmpty());
}

TEST_F(SlideViewTest, TheStripFollowsTheFingerButResistsPastItsEnd) {
    // To the left there is a neighbour and the picture moves the full 64. To the right the first
    // picture has none, and it moves a quarter of the way, 16.
    for (const auto& [dx, followed] : {std::pair{-64, -64}, {64, 16}}) {
        auto& view = show();
        const Image& first = *shown<Image>(view).front();
        pointer().press(kMiddle);
        slide(kMiddle, kMiddle + QPointF(dx, 0), 4);
        EXPECT_TRUE(view.isSliding());
        EXPECT_EQ(first.screenBounds().left(), followed);
        pointer().cancel();
    }
}

TEST_F(SlideViewTest, ATapGoesToTheRowAndAVerticalDragToTheList) {
    show();
    tap(kMiddle);
    EXPECT_THAT(rowEvents, ElementsAre(RowEvent::Tap));

    pointer().press(kMiddle);
    // This first small step is steeper than it is wide and gives the touch to the table. The 148
    // units sideways that follow would otherwise be far more than a turn needs.
    slide(kMiddle, kMiddle - QPointF(2, 5), 1);
    slide(kMiddle - QPointF(2, 5), kMiddle - QPointF(150, 90));
    pointer().release(kMiddle - QPointF(150, 90));
    EXPECT_LT(table.getContentPosition(), -60);
    EXPECT_THAT(viewed, IsEmpty());
    EXPECT_THAT(rowEvents, ElementsAre(RowEvent::Tap));
}

TEST_F(SlideViewTest, ATouchThatTurnsVerticalKeepsTheStripsTurnFromMoreThanThirtyNine) {
    // The single step of 45 down hands the touch to the table, and the strip settles by the
    // distance it had reached. Here 40 is enough, while a swipe that stays level needs 41.
    for (const auto& [dx, name] : {std::pair{-39, "a.jpg"}, {-40, "b.jpg"}}) {
        auto& view = show();
        pointer().press(kMiddle);
        slide(kMiddle, kMiddle + QPointF(dx, 45), 1);
        pointer().release(kMiddle + QPointF(dx, 45));
        ticker.advance(300ms);
        EXPECT_THAT(pictureNames(view), ElementsAre(name)) << dx;
    }
    EXPECT_THAT(rowEvents, IsEmpty());
}

TEST_F(SlideViewTest, RotationCrossFadesOnlyToAnotherPictureThatHasArrived) {
    images->at(1).hasImage = false;
    auto& view = show();
    for (int turn = 0; turn < 20; ++turn) {
        const int before = view.currentImage();
        view.rotate();
        ticker.advance(300ms);
        // A turn may end on the picture it started from, and then there is nothing to fade.
        // Otherwise both pictures are still drawn after 300 ms, and the old one is gone 400 ms
        // later.
        EXPECT_EQ(pictureNames(view).size(), view.currentImage() == before ? 1 : 2);
        ticker.advance(400ms);
        EXPECT_THAT(pictureNames(view), ElementsAre(images->at(view.currentImage()).path.name()));
    }
    EXPECT_THAT(viewed, testing::AllOf(Contains(0), Contains(2), testing::Not(Contains(1))));
}

TEST_F(SlideViewTest, ASkinReplacesTheFileOfItsPngName) {
    writePicture("skin.png", {8, 8});
    images->front().path = writePicture("skin.jpg", {64, 32});
    show();
    // The second show() has to cope with what the first one left behind: the 64 x 32 picture is
    // now found under the png name in place of the 8 x 8 one, and the jpg is gone.
    EXPECT_THAT(pictureNames(show()), ElementsAre("skin.png"));
    EXPECT_EQ(pictureSize(images->front().path), QSize(64, 32));
    EXPECT_FALSE(File::temporary("skin.jpg").exists());
}

TEST_F(SlideViewTest, OnlyTheUploaderIsOfferedToReportMissingPictures) {
    images->at(1).path.remove();
    // One file is missing and the other exists but holds no picture; both have to count as
    // missing.
    images->at(2).path.write("no picture");
    const SlideItem item = slideItemOf(
        {.id = 7, .seed = "<b>Hut", .category = "Seeds", .platform = "PC", .version = "1.8", .udid = "G:1"});
    const auto& drafts = recorded().mailComposer.drafts;
    globals().udid = "G:2";
    show({.item = item});
    tap(kOnReportButton);
    EXPECT_THAT(drafts, IsEmpty());

    globals().udid = "G:1";
    auto& view = show({.item = item});
    // Starts where the button is tapped below. The single draft expected at the end shows that a
    // swipe from there turns the strip and opens no mail.
    swipe(-100, kOnReportButton);
    swipe(-100);
    EXPECT_THAT(pictureNames(view), ElementsAre("noImage.jpg", "reportmissingimage.png"));
    tap(kOnReportButton);
    ASSERT_EQ(drafts.size(), 1U);
    // The pictures are numbered from one in the mail, so indexes 1 and 2 become 2 and 3. The name
    // is escaped, as it goes into an HTML body.
    EXPECT_THAT(drafts[0].htmlBody.toStdString(),
                HasSubstr("<i>Missing images: 2, 3<br>Upload name: &lt;b&gt;Hut<br>Section: Seeds<br>Version: PC 1.8"));
}

TEST_F(SlideViewTest, ATapOpensThePictureOrItsVideo) {
    images->at(1).vids = "https://videos.test/1";
    auto& view = show({.item = {.seed = "A village by the sea"}, .openOnTap = true});
    tap(kMiddle);
    ticker.advance(1s);
    EXPECT_EQ(shown<ImageViewer>().size(), 1U);
    // The strip shows no picture of its own while the viewer is open, and has it back once the
    // second tap has closed the viewer.
    EXPECT_THAT(pictureNames(view), IsEmpty());
    tap(kMiddle);
    ticker.advance(1s);
    EXPECT_THAT(pictureNames(view), ElementsAre("a.jpg"));

    view.jumpToImage(1);
    tap(kMiddle);
    ticker.advance(1s);
    // The title keeps the first 14 characters of the name and adds two dots.
    EXPECT_THAT(shownTexts(), Contains("A village by t.."));
    EXPECT_EQ(shown<WebView>().at(0)->address(), "https://videos.test/1");
    tap({30, 40});
    ticker.advance(1s);
    // The one child left on the stage is the table, so the tap in the corner has taken the whole
    // web page away.
    EXPECT_EQ(stage().children().size(), 1U);
}

}  // namespace
}  // namespace tollundra
