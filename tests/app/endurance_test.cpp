// What the app keeps on the device outlasts being killed, and a full disk.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "app/start/background.h"
#include "app/start/housekeeping.h"
#include "platform/desktop/local_players.h"
#include "support/core_fixture.h"
#include "support/full_disk.h"
#include "support/test_pictures.h"
#include "uploads/posting/form/upload_draft.h"
#include "users/avatar_editor/saved_avatars.h"

namespace tollundra {
namespace {

using testing::Each;

// Puts one number into three stores, the app data, an upload draft and the saved avatars, and
// reads it back from each, so that a store that lost or mixed up a write stands out.
class Endurance : public CoreTest {
protected:
    // Writes the number into each file, with enough padding that a write takes a while.
    void save(int number, qsizetype padding) {
        const QString text = QString::number(number);
        const QString filler(padding, 'x');
        appdata().last_notif = number;
        appdata().alerts = filler;
        creator::updateAppData();
        uploads::UploadDraft{.title = text, .description = filler}.save(target);
        // The number goes second, where saved() looks for it. The extra 'x' keeps the first entry
        // from being empty when the padding is 0.
        users::writeSavedAvatars({filler + 'x', text});
    }

    // The number in each file; 0 for one that does not read.
    std::vector<qint64> saved() const {
        return {creator::readAppData().value_or(AppData()).last_notif,
                uploads::UploadDraft::load(target).value_or(uploads::UploadDraft()).title.toInt(),
                users::readSavedAvatars().value(1).toInt()};
    }

    // A child saves rising numbers until it is killed. Returns the last one that it reported as saved.
    int saveUntilKilled(int number, std::chrono::microseconds delay) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
        const auto [reports, reporter] = ends;
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("no child");
        if (child == 0) {
            // Once the parent is gone no reading end is left, so the child's next write fails and
            // it cannot go on saving for ever.
            close(reports);
            do {
                // The number is reported only after save() returns. A kill during the next save
                // can therefore leave files that are one ahead of the last report.
                save(++number, 20'000);
            } while (write(reporter, &number, sizeof number) > 0);
            // Skips the exit handlers and the buffered output that the fork copied from the
            // parent.
            _exit(EXIT_FAILURE);
        }
        // While the parent held a writing end, the draining loop below would never see the end of
        // the pipe.
        close(reporter);
        // Waits for the first report, so that the delay starts when the child is already saving.
        EXPECT_GT(read(reports, &number, sizeof number), 0);
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Reads up to the last report; at the end of the pipe the number stays as it is.
        while (read(reports, &number, sizeof number) > 0) {
        }
        close(reports);
        return number;
    }

    const uploads::UploadTarget target{"Seeds", "iOS"};
};

TEST_F(Endurance, KilledWhileSavingEveryFileHoldsTheLastStateOrTheNext) {
    int number = 0;
    for (int round = 0; round < 25; ++round) {
        // The delay only varies where the kill lands.
        number = saveUntilKilled(number + 1, std::chrono::microseconds(370 * round));
        // After a last report of 7 the files hold 7 or 8, and the next child starts with 9, so a
        // leftover 8 cannot pass for its work.
        ASSERT_THAT(saved(), Each(testing::AnyOf(number, number + 1)));
    }
}

// A short text fails only when the file's buffer is flushed, a long one at once.
TEST_F(Endurance, AFullDiskIsReportedAndLeavesEveryFileAsItWas) {
    const QString playersPath = scratch.filePath("players.json");
    LocalPlayers players(playersPath);
    players.signIn("Alex");
    save(1, 0);

    for (const qsizetype padding : {0, 100'000}) {
        bool isWritten = true;
        {
            const FullDisk full(4);
            save(2, padding);
            players.signIn("Sam");
            isWritten = File::documents("new.txt").write(QByteArray(10 + padding, 'x'));
        }
        EXPECT_FALSE(isWritten);
        EXPECT_FALSE(File::documents("new.txt").exists());
        EXPECT_THAT(saved(), Each(1));
        // Read afresh from the file, where Alex must be the only player, so the next alias is
        // still number 2.
        EXPECT_EQ(LocalPlayers(playersPath).unusedAlias(), "Player 2");
    }
    save(3, 0);
    EXPECT_THAT(saved(), Each(3));
}

TEST_F(Endurance, TheSettingsOfAnEarlierVersionStayUntilTheAppDataHoldsThem) {
    const File oldAlerts = File::documents("alerts.txt");
    // The full disk comes first: that pass must keep the old file, and the next one must move its
    // "17" into the app data and remove it.
    for (const bool isFull : {true, false}) {
        oldAlerts.write("17");
        creator::makeAppData();
        {
            const std::optional<FullDisk> full = isFull ? std::optional<FullDisk>(std::in_place, 4) : std::nullopt;
            saveAdoptedSettings(adoptOldSettings());
        }
        EXPECT_EQ(oldAlerts.exists(), isFull);
        EXPECT_EQ(std::get<QString>(creator::readAppData()->alerts), isFull ? "" : "17");
    }
}

TEST_F(Endurance, AChosenBackgroundKeepsTheNameThatTheAppDataKnows) {
    const File picked = File::documents("custombg3.jpg");
    picked.write(pictureBytes({8, 8}));
    creator::makeAppData();
    appdata().background = picked.name();
    creator::updateAppData();
    {
        const FullDisk full(4);
        // Without room for the new app data the picture must keep its name, or the stored name
        // would point to no file.
        showBackground();
    }
    EXPECT_EQ(globals().bgPath, picked);
    EXPECT_EQ(std::get<QString>(creator::readAppData()->background), picked.name());

    showBackground();
    EXPECT_EQ(globals().bgPath, File::documents("custombg0.jpg"));
    EXPECT_EQ(std::get<QString>(creator::readAppData()->background), "custombg0.jpg");
}

}  // namespace
}  // namespace tollundra
