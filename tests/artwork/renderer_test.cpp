/*
 * Renders small picture tables in a temporary folder and reads the files back, so the tests judge
 * pixels, sizes and the presence of files. The fixture's render() writes the styles and one table,
 * then reads, checks and renders that table; it catches nothing, so a Mistake reaches the test
 * that expects it. The folder lasts for a whole test, which lets a later render meet what an
 * earlier one left behind.
 */
#include <gmock/gmock.h>

#include <QDirIterator>
#include <QTemporaryDir>

#include "artwork/files.h"
#include "protocol/avatar_codes.h"

namespace tollundra::artwork {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlue = 0xff0000ff;

class Renderer : public testing::Test {
protected:
    // The subject names both the table and its .rendered path, so two subjects act as two tables
    // in one folder. A second call with the same subject replaces the table's text, like an edit
    // between two builds.
    void render(const QByteArray& lines, const QString& subject = "table") {
        QDir(folder_.path()).mkdir("shared");
        write("shared/styles.txt",
              "color none #00000000\ncolor red #ff0000\ncolor blue #0000ff\nstyle plate box fill=$1");
        write(subject + ".txt", lines);
        const Table table = readTable(folder_.filePath(subject + ".txt"));
        checkNames({table});
        renderTable(table, folder_.path(), folder_.filePath(subject + ".rendered"));
    }

    QImage file(const QString& name) const { return QImage(folder_.filePath(name)); }
    bool exists(const QString& name) const { return QFile::exists(folder_.filePath(name)); }

    // As if all files so far had been made by an earlier build.
    void age() {
        QDirIterator files(folder_.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            // Append keeps the content, where WriteOnly would empty the file; setFileTime needs
            // the file to be open.
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
        }
    }

private:
    void write(const QString& name, const QByteArray& content) {
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir folder_;
};

TEST_F(Renderer, OneLineMakesEveryChoiceStateAndPixelRatio) {
    render("dot-{red,blue} 10x4 over | plate $0\ntab 4x4 over pressed\n  | plate red/red/blue\nsite/ad.jpg 8x8 | box");

    EXPECT_EQ(file("assets/dot-red.png").pixel(5, 2), kRed);
    EXPECT_EQ(file("assets/dot-blue@3x.png").size(), QSize(30, 12));
    // The table gives dot no colour for over, yet that picture must come out darker than the full
    // red of 255.
    EXPECT_LT(qRed(file("assets/dot-red-over@2x.png").pixel(5, 2)), 220);
    EXPECT_EQ(file("assets/tab-over.png").pixel(2, 2), kRed);
    EXPECT_EQ(file("assets/tab-pressed.png").pixel(2, 2), kBlue);
    EXPECT_EQ(file("site/ad.jpg").size(), QSize(8, 8));
    EXPECT_TRUE(file("site/ad@2x.jpg").isNull());
}

TEST_F(Renderer, APictureThatIsNoLongerMadeLeavesNoFileUnlessAnotherTableMakesItNow) {
    render("kept 4x4 | box\ndropped 4x4 over | box\nmoved 4x4 | box");
    // Sets the first build a minute back. Otherwise its files and the moved.png that the other
    // table makes next would carry almost the same time.
    age();
    render("moved 4x4 | box", "other");
    render("kept 4x4 | box");

    EXPECT_TRUE(exists("assets/kept@3x.png"));
    EXPECT_FALSE(exists("assets/dropped.png"));
    EXPECT_FALSE(exists("assets/dropped-over@2x.png"));
    EXPECT_TRUE(exists("assets/moved.png"));
}

TEST_F(Renderer, AStyleIsPlacedAsAWhole) {
    // The flag takes x 2 and 3 of the sheet. Its blue layer is inset from the left by half of the
    // flag's own width, 1 pixel, which leaves pixel 3; half of the sheet's 4 would leave no blue
    // at all.
    render("style flag plate red | plate blue inset=50%,0,0,0\nsheet 4x1 | flag at=2,0,2,1");

    const QImage sheet = file("assets/sheet.png");
    EXPECT_EQ(qAlpha(sheet.pixel(1, 0)), 0);
    EXPECT_EQ(sheet.pixel(2, 0), kRed);
    EXPECT_EQ(sheet.pixel(3, 0), kBlue);
}

TEST_F(Renderer, SlicesAreNumberedAsTheAppPutsThemTogether) {
    // The cells are listed in the order of their slice numbers: three slices run left, right,
    // middle; nine run through the corners, then top, left, bottom, right and centre.
    const struct {
        int slices;
        std::vector<QPoint> cells;
    } cases[] = {
        {3, {{0, 0}, {2, 0}, {1, 0}}},
        {4, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {9, {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 0}, {0, 1}, {1, 2}, {2, 1}, {1, 1}}},
    };
    for (const auto& [slices, cells] : cases) {
        int number = 0;
        for (const QPoint cell : cells) {
            const QString line = "row-slice 1x1 over slices=%1 | plate blue | plate blue/red at=%2,%3,1,1";
            render(line.arg(slices).arg(cell.x()).arg(cell.y()).toUtf8());
            EXPECT_EQ(file(QString("assets/row-over-slice%1.png").arg(++number)).pixel(0, 0), kRed) << slices;
        }
    }
}

TEST_F(Renderer, AMistakeNamesItsFileAndLine) {
    // Red on blue gives (0.2126 + 0.05) / (0.0722 + 0.05) = 2.15, the contrast in the Faint case.
    // The last case collides with the over picture of the valid entry that precedes each mistake.
    const std::pair<const char*, const char*> cases[] = {
        {"a 4 | box", "expected a size"},
        {"a 4x4 ovr | box", "unknown flag ovr"},
        {"a 4x4 |", "a layer is missing"},
        {"a 4x4 | blob", "unknown layer or style blob"},
        {"a 4x4 | box fil=red", "box has no option fil"},
        {"a 4x4 | plate mauve", "unknown colour mauve"},
        {"a 4x4 | plate", "plate needs more words"},
        {"a 4x4 | box at=1,2", "wrong count of numbers in at"},
        {"a 4x4 | glyph no-such", "no glyph or drawing named no-such"},
        {"a 4x4 | text \"Open", "a quote is not closed"},
        {"a 60x30 | plate blue | text \"Faint\" color=red", "\"Faint\" has a contrast of 2.15:1"},
        {"first-over 4x4 | box", "assets/first-over.png is already made at"},
    };
    for (const auto& [line, message] : cases) {
        // A note and a valid entry come first, so the mistake stands on the third line only if the
        // note is counted too.
        const auto renderLine = [this, text = QByteArray(line)] { render("# Note\nfirst 4x4 over | box\n" + text); };
        EXPECT_THAT(renderLine, ThrowsMessage<Mistake>(HasSubstr(std::string("table.txt:3: ") + message)));
    }
}

// Only lettering that can be seen, on a ground that the picture itself gives, is held to the least contrast.
TEST_F(Renderer, LetteringThatShowsNothingOrLiesOnNothingIsNotJudged) {
    for (const char* line :
         {"a 60x30 | plate blue | text \"Unseen\" color=none", "a 60x30 | text \"Loose\" color=red"}) {
        EXPECT_NO_THROW(render(line)) << line;
    }
}

TEST_F(Renderer, EachAvatarShowsItsCode) {
    for (const auto& [name, code] : builtInAvatars()) {
        render("face 8x8 once | avatar " + name.toUtf8());
        const QImage face = file("assets/face.png");
        QString shown;
        // Goes row by row, so i = 10 is column 2 of row 1. A red pixel adds FF0000#, as name()
        // leaves out the alpha.
        for (int i = 0; i < 64; ++i) shown += face.pixelColor(i % 8, i / 8).name().mid(1).toUpper() + '#';
        EXPECT_EQ(shown, code.toString());
    }
}

}  // namespace
}  // namespace tollundra::artwork
