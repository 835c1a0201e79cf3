/*
 * Tests how uploads are created, filled with pictures, listed, counted and removed, and how their
 * pictures are checked, stored and resized. Tests on the Uploads fixture mostly call the model
 * inside community.transact and then read the outcome back through queries, downloads or
 * notifications. A picture goes from UploadPicture::prepare through addUploadPicture into the
 * picture folder, and a resize request may leave a copy of it under pictures/resized, which must
 * go when the picture does. The PictureCheck and PictureFolder tests need no community: they work
 * on encoded bytes and on temporary folders.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QUrl>
#include <atomic>
#include <thread>

#include "protocol/escaping.h"
#include "server/dispatch/paging.h"
#include "server/failures.h"
#include "server/host_commands.h"
#include "server/model/comments.h"
#include "server/model/identity.h"
#include "server/model/posting.h"
#include "server/model/push.h"
#include "server/model/reactions.h"
#include "server/rights.h"
#include "server/storage/images.h"
#include "server/storage/resized_copies.h"
#include "support/full_disk.h"
#include "support/test_pictures.h"

namespace tollundra::server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The fill is needed because a QImage made from a size alone starts with undefined pixels.
QImage filled(QSize size, const QColor& color, QImage::Format format = QImage::Format_RGB32) {
    QImage image(size, format);
    image.fill(color);
    return image;
}

// Encodes first, since prepare takes a picture as file bytes. Tests that need a skin ask for 64 x
// 32 with an alpha channel; the default is an opaque blue picture.
UploadPicture picture(QSize size, QImage::Format format = QImage::Format_RGB32, const QColor& color = Qt::blue) {
    return UploadPicture::prepare(encodeImage(filled(size, color, format)));
}

// The colour in the middle of the picture, rounded as a JPEG shifts it.
QColor colorOf(const ServerReply& reply) {
    const QImage image = QImage::fromData(reply.body);
    // Bytes that are no picture give an invalid colour, which equals none of the expected ones, so
    // the comparison fails instead of reading a pixel of a null image.
    if (image.isNull()) return {};
    const QColor color = image.pixelColor(image.width() / 2, image.height() / 2);
    // A red that decodes as (254, 0, 3) becomes (255, 0, 0). Values from 64 to 192 stay as they
    // are, so a wrong mixed colour is not rounded into a pure one.
    const auto rounded = [](int value) { return value < 64 ? 0 : value > 192 ? 255 : value; };
    return QColor(rounded(color.red()), rounded(color.green()), rounded(color.blue()));
}

// The resized copies below `folder`, as paths from it.
QStringList copiesIn(const QString& folder) {
    QStringList copies;
    for (QDirIterator each(folder, QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
        copies.append(QDir(folder).relativeFilePath(each.next()));
    }
    return copies;
}

// The word struct is needed at each use because stat also names the function. When the call fails,
// the expectation is recorded and the zeroed struct is returned.
struct stat statOf(const QByteArray& path) {
    struct stat file {};
    EXPECT_EQ(::stat(path.constData(), &file), 0);
    return file;
}

// Writes `bytes` over the file where it stands, keeping its inode, as an editor may, and returns the file's state. On
// some systems file times move on by the ticks of a coarse clock, so the write is made again until its change time has.
struct stat overwrite(const QByteArray& path, const QByteArray& bytes) {
    const struct stat before = statOf(path);
    struct stat after = before;
    const auto isChanged = [&] {
        return after.st_ctim.tv_sec != before.st_ctim.tv_sec || after.st_ctim.tv_nsec != before.st_ctim.tv_nsec;
    };
    // The limit on tries makes a clock that never moves on fail the expectation below instead of
    // hanging the test.
    for (int tries = 0; tries < 100'000 && !isChanged(); ++tries) {
        QFile file(QFile::decodeName(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Closing flushes what QFile has buffered, so the times read next belong to the finished
        // write.
        file.close();
        after = statOf(path);
    }
    EXPECT_TRUE(isChanged());
    return after;
}

// Wraps single steps on uploads, each step on the model in a transaction of its own, so that tests
// can mix them with requests to the running server. The players and one ready upload are
// inherited.
class Uploads : public Rights {
protected:
    // Lists what this viewer may see, in the order of the ids, so that tests can compare whole
    // lists. The condition is joined with AND, which relies on the query from selectUploads ending
    // in a condition; pass TRUE to add none.
    QJsonArray records(const Player& viewer, const Sql& condition, const QString& search = {}) {
        QJsonArray result;
        community.transact([&](const Context& context) {
            Sql query = selectUploads(findUser(context, viewer.udid), {.search = search});
            result =
                jsonArray(context.db.rows(query.add("AND").add(condition).add("ORDER BY uploads.id")), uploadRecord);
        });
        return result;
    }

    // Reads as the moderator, so that a pending upload is found too. An id that is not listed
    // gives an empty object, as taking entry 0 of an empty array yields undefined.
    QJsonObject record(qint64 id) { return records(moderator, {"uploads.id = ?", id}).at(0).toObject(); }

    QStringList titles(const Player& viewer, const QString& search = {}) {
        QStringList result;
        for (const auto& entry : records(viewer, "TRUE", search)) result.append(entry[u"seed"].toString());
        return result;
    }

    void run(const Sql& sql) {
        community.transact([&](const Context& context) { context.db.run(sql); });
    }

    void host(const QStringList& words) {
        community.transact([&](const Context& context) { runHostCommand(context, words); });
    }

    // Announces the number of pictures without sending them, so the upload stays hidden until send
    // has delivered each number from 1 up to that count.
    Upload begin(int pictures, const Place& place = {"Seeds", "PC", "1.8"}) {
        Upload begun;
        community.transact([&](const Context& context) {
            begun = createUpload(context, Community::user(context, owner),
                                 {.place = place, .title = "New", .pictures = pictures});
        });
        return begun;
    }

    void send(const Upload& to, int number, const UploadPicture& sent = picture({80, 60})) {
        community.transact([&](const Context& context) { addUploadPicture(context, to, number, sent); });
    }

    // The doubled slash and the %2d, an escaped hyphen, spell the same folder as in pictureOf, so
    // a download succeeds only where the server treats both spellings alike.
    ServerReply download(const QString& name) const {
        return community.get("tollundra/user_uploads/PC//2015/05%2d31/" + name);
    }

    // Number 1 of an upload with the filename abc ends in abc1.jpg. There is no leading slash, as
    // resize puts the site's address in front.
    static QString pictureOf(const Upload& upload, int number) {
        return "tollundra/user_uploads/PC/2015/05-31/" + upload.filename + QString::number(number) + ".jpg";
    }

    // The escaped address is appended after arg has run: an escape such as %2F inside the pattern
    // would be taken for the place marker %2.
    ServerReply resize(const QString& path, QSize size = {40, 30}) const {
        return community.get(QString("resize?resize_w=%1&resize_h=%2&url=")
                                 .arg(QString::number(size.width()), QString::number(size.height())) +
                             urlEscape(community.site() + path));
    }
};

TEST_F(Uploads, EachViewerSeesOnlyWhatIsMeantForThem) {
    const Player follower = community.addUser("Follower");
    // The two follows run in opposite directions: a private upload is for those who follow its
    // owner, so Follower sees it, while the stranger, whom the owner follows, does not.
    community.follow(follower, owner);
    community.follow(owner, stranger);
    run("UPDATE uploads SET title = 'approved'");
    for (const char* status : {"unfinished", "pending", "reported", "deleted"}) {
        // The title is set to the wanted status and then copied into the status column, so each
        // listed title tells which status let it through.
        run({"UPDATE uploads SET status = title WHERE id = ?", community.addUpload({.title = status, .owner = owner})});
    }
    community.addUpload({.title = "private", .owner = owner, .category = "Private"});
    community.addUpload({.title = "staff", .owner = moderator, .category = "Moderators"});

    EXPECT_THAT(titles(nobody), ElementsAre("approved"));
    EXPECT_THAT(titles(stranger), ElementsAre("approved"));
    EXPECT_THAT(titles(follower), ElementsAre("approved", "private"));
    // The unfinished and deleted ones are missing from the owner's list and even from the
    // moderator's.
    EXPECT_THAT(titles(owner), ElementsAre("approved", "pending", "reported", "private"));
    EXPECT_THAT(titles(moderator), ElementsAre("approved", "pending", "reported", "private", "staff"));
    EXPECT_THROW(community.addUpload({.owner = owner, .category = "Moderators"}), Refusal);
}

TEST_F(Uploads, AppearOnceTheirLastPictureHasArrived) {
    community.follow(stranger, owner);
    const Upload begun = begin(2);
    const UploadPicture skin = picture({64, 32}, QImage::Format_ARGB32);
    // Picture 2 comes first, and twice. The second sending replaces the first and must not count
    // as the missing picture 1; number 3 lies beyond the two announced.
    send(begun, 2);
    send(begun, 2);
    EXPECT_THROW(send(begun, 3), Refusal);
    EXPECT_TRUE(record(begun.id).isEmpty());

    send(begun, 1, skin);
    // The last missing picture completes the upload, which sets its status and tells the followers
    // in the same step.
    EXPECT_EQ(record(begun.id)["status"], "approved");
    EXPECT_THAT(community.notificationsOf(stranger), ElementsAre("Owner uploaded 'New'."));
    // The skin comes back byte for byte as prepared, and the query after the name does not disturb
    // the lookup.
    EXPECT_EQ(download(begun.filename + "1.jpg?a=1").body, skin.bytes);
    EXPECT_FALSE(QImage::fromData(download("thumbnails/" + begun.filename + ".jpg").body).isNull());
    // Once complete, an upload takes no further pictures, not even under a number it already has.
    EXPECT_THROW(send(begun, 1), Refusal);
    EXPECT_THROW(UploadPicture::prepare("GIF89a"), Refusal);
}

TEST_F(Uploads, ASkinsThumbnailIsItsPortraitWhereverAndWheneverItsTextureComes) {
    const std::array pictures{picture({80, 60}), picture({64, 32}, QImage::Format_ARGB32)};
    // Sends the pictures as 1, 2 and then as 2, 1. The skin is number 2 both times, so its
    // thumbnail has to win over that of picture 1 whether it arrives last or first.
    for (const int first : {1, 2}) {
        const Upload begun = begin(2, {"Skins", "Characters", ""});
        for (const int number : {first, 3 - first}) send(begun, number, pictures[number - 1]);
        EXPECT_TRUE(download("thumbnails/" + begun.filename + ".jpg").body == pictures[1].thumbnail) << first;
    }
}

TEST_F(Uploads, AbandonedOnesAreClearedWithTheirPictures) {
    const Upload abandoned = begin(2);
    send(abandoned, 1);
    // At 23 hours a new upload leaves the abandoned one alone. Two hours later the next begin
    // finds it 25 hours old and its pictures go, while the recent one, 2 hours old, can still be
    // completed.
    community.advance(23h);
    const Upload recent = begin(1);
    EXPECT_EQ(download(abandoned.filename + "1.jpg").status, 200);
    community.advance(2h);
    begin(1);
    EXPECT_EQ(download(abandoned.filename + "1.jpg").status, 404);
    EXPECT_NO_THROW(send(recent, 1));
}

TEST_F(Uploads, AResizedCopyIsMadeOnceAndThenFoundWithoutItsPicture) {
    const Upload begun = begin(2);
    const UploadPicture skin = picture({64, 32}, QImage::Format_ARGB32);
    send(begun, 1);
    send(begun, 2, skin);
    const QString copies = community.dataDir() + "/pictures/resized";

    const ServerReply made = resize(pictureOf(begun, 1));
    EXPECT_EQ(QImage::fromData(made.body).size(), QSize(40, 30));
    // A skin is served unchanged instead of scaled to 40 x 30, and leaves no copy: that is why two
    // requests end in one kept file.
    EXPECT_TRUE(resize(pictureOf(begun, 2)).body == skin.bytes);
    const QStringList kept = copiesIn(copies);
    ASSERT_EQ(kept.size(), 1);
    {
        // A copy that finds no room is served all the same.
        const FullDisk full;
        EXPECT_EQ(QImage::fromData(resize(pictureOf(begun, 1), {20, 15}).body).size(), QSize(20, 15));
    }
    EXPECT_EQ(copiesIn(copies), kept);

    // What is served is the copy as it was kept, not one made again.
    QFile copy(copies + '/' + kept.first());
    // Changes the kept file behind the server's back while the original stays untouched, so a
    // reply with this text can only have come from the kept file.
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copy.write("the kept copy");
    copy.close();
    EXPECT_EQ(resize(pictureOf(begun, 1)).body, "the kept copy");

    // A file that the host writes over in place, to the same size, is told apart by its times, even when they are set
    // back, as a copy that keeps them sets them: the time of the change itself cannot be set.
    const QString sky = "banners/sky.jpg";
    const QByteArray path = QFile::encodeName(community.dataDir() + "/site/" + sky);
    QByteArray red = encodeImage(filled({80, 60}, Qt::red));
    QByteArray yellow = encodeImage(filled({80, 60}, Qt::yellow));
    // After the end of the picture, where they are not read.
    const qsizetype size = std::max(red.size(), yellow.size());
    red.resize(size, '\0');
    yellow.resize(size, '\0');
    community.setSiteFile(sky, red);
    EXPECT_EQ(colorOf(resize(sky)), QColor(Qt::red));
    const struct stat set = statOf(path);
    const struct stat overwritten = overwrite(path, yellow);
    // With inode and size proved equal, the file's times are left as the sign that its content has
    // changed.
    EXPECT_EQ(overwritten.st_ino, set.st_ino);
    EXPECT_EQ(overwritten.st_size, set.st_size);
    EXPECT_EQ(colorOf(resize(sky)), QColor(Qt::yellow));
    overwrite(path, red);
    // Gives the red file the access and modification times of the yellow one. Were copies matched
    // by modification time alone, the yellow copy kept above would be served for it.
    const std::array times{overwritten.st_atim, overwritten.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times.data(), 0), 0);
    EXPECT_EQ(colorOf(resize(sky)), QColor(Qt::red));
}

TEST_F(Uploads, AResizedCopyGoesWhenItsPictureIsReplacedOrRemoved) {
    const Upload begun = begin(3);
    send(begun, 1, picture({80, 60}, QImage::Format_RGB32, Qt::red));
    send(begun, 2);
    const Upload other = begin(1);
    send(other, 1);
    const QString copies = community.dataDir() + "/pictures/resized";
    // Three pictures in two sizes make six copies, four of them of the first upload.
    for (const QSize size : {QSize(40, 30), QSize(20, 15)}) {
        for (const QString& path : {pictureOf(begun, 1), pictureOf(begun, 2), pictureOf(other, 1)}) {
            EXPECT_EQ(resize(path, size).status, 200);
        }
    }
    ASSERT_EQ(copiesIn(copies).size(), 6);

    // Sent again before the upload is complete.
    send(begun, 1, picture({80, 60}, QImage::Format_RGB32, Qt::yellow));
    EXPECT_EQ(copiesIn(copies).size(), 4);
    EXPECT_EQ(colorOf(resize(pictureOf(begun, 1))), QColor(Qt::yellow));

    send(begun, 3);
    // The upload is complete by now. Deleting it takes the new yellow copy and the two of picture
    // 2, which leaves the two of the other upload.
    community.call("delete_seed", {{"seedid", begun.id}}, owner);
    EXPECT_EQ(resize(pictureOf(begun, 1)).status, 404);
    EXPECT_EQ(copiesIn(copies).size(), 2);
    EXPECT_EQ(resize(pictureOf(other, 1)).status, 200);
    // The count stays at 2 because this size had been kept, so nothing new is written.
    EXPECT_EQ(copiesIn(copies).size(), 2);

    const QJsonValue shrunk =
        community.post("imagehost/3/upload", encodeImage(filled({80, 60}, Qt::red))).object()["data"];
    // Turns a link's path such as /a/b.jpg into a/bh.jpg: the leading slash goes, as resize adds
    // the site, and the h before the ending asks for another form of the same image.
    const QString copy = QUrl(shrunk["link"].toString()).path().mid(1).replace(".jpg", "h.jpg");
    EXPECT_EQ(resize(copy).status, 200);
    EXPECT_EQ(copiesIn(copies).size(), 3);
    // Sent as raw text to use the DELETE method; the image is named by its deletehash, not by its
    // link.
    community.sendRaw("DELETE /imagehost/3/image/" + shrunk["deletehash"].toString().toUtf8() +
                      " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(resize(copy).status, 404);
    EXPECT_EQ(copiesIn(copies).size(), 2);

    // The image host keeps only its newest few, and their copies go with the others.
    const auto shrink = [&] {
        const QJsonValue data =
            community.post("imagehost/3/upload", encodeImage(filled({8, 6}, Qt::red))).object()["data"];
        return QUrl(data["link"].toString()).path().mid(1).replace(".jpg", "h.jpg");
    };
    const QString oldest = shrink();
    EXPECT_EQ(resize(oldest).status, 200);
    EXPECT_EQ(copiesIn(copies).size(), 3);
    // Uploads until the oldest image is gone, so the test need not know how many the host keeps.
    // The limit of 100 ends the loop if none is ever dropped, and the next expectation then fails.
    for (int sent = 0; sent < 100 && community.get(oldest).status == 200; ++sent) shrink();
    EXPECT_EQ(community.get(oldest).status, 404);
    EXPECT_EQ(copiesIn(copies).size(), 2);
    // The copies of one picture share a folder, which goes with them.
    EXPECT_EQ(QDir(copies).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

// After its coded data, before its end marker.
QByteArray withStrayBytes(QByteArray jpeg) { return jpeg.insert(jpeg.size() - 2, "some stray bytes"); }

TEST(PictureCheck, TakesEveryWholeFormOfAPictureAndRefusesItsFirstHalf) {
    QImage photo(300, 200, QImage::Format_ARGB32);
    // The alpha of 100 matters for the PNG case; a JPEG has no transparency to keep.
    photo.fill(QColor(20, 120, 40, 100));
    // Encodes the photo in the given format. QImageWriter opens the buffer itself, and the bytes
    // are handed back by value, so they outlive it.
    const auto written = [&](const char* format, bool isProgressive = false) {
        QBuffer buffer;
        QImageWriter writer(&buffer, format);
        writer.setProgressiveScanWrite(isProgressive);
        EXPECT_TRUE(writer.write(photo));
        return buffer.data();
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a JPEG", written("jpeg")},
        {"a progressive JPEG", written("jpeg", true)},
        {"a JPEG followed by other bytes", written("jpeg") + "trailer"},
        // As some cameras write them; the reader warns of them, and reads on.
        {"a JPEG with stray bytes after its coded data", withStrayBytes(written("jpeg"))},
        {"a PNG with transparency", written("png")},
    };
    // Each form decodes to the full 300 x 200, and cut to half its bytes it is refused, not taken
    // as a picture with a blank rest.
    for (const auto& [what, bytes] : cases) {
        EXPECT_EQ(decodeImage(bytes).size(), photo.size()) << what;
        EXPECT_THROW(decodeImage(bytes.left(bytes.size() / 2)), Refusal) << what;
    }
    // Lacking just the two bytes of its end marker, a JPEG already counts as cut short.
    EXPECT_THROW(decodeImage(written("jpeg").chopped(2)), Refusal);
}

TEST(PictureCheck, HearsOnlyTheDamageOfItsOwnDecodingWhileOthersDecode) {
    // The decoder only warns of coded data that ends early, and goes on; the warning is heard on its own thread.
    const QByteArray photo = grainyPhotoBytes({1000, 336});
    // The end marker is put back after the cut, so the file looks complete from outside:
    // pictureShape takes it, and just the decoding can notice the missing data. The photo must
    // encode to more than 20,000 bytes for this to cut anything.
    const QByteArray cut = photo.left(20'000) + "\xff\xd9";
    ASSERT_NO_THROW(pictureShape(cut));
    constexpr int kRounds = 40;
    std::atomic<int> wrong = 0;
    // Even rounds decode at full size and odd ones to 100 x 34, so both ways are tried. A mismatch
    // means that a warning was missed or that one from the other thread was heard; the count is
    // atomic because both threads add to it.
    const auto decodeAll = [&](const QByteArray& bytes, bool isWhole) {
        for (int round = 0; round < kRounds; ++round) {
            bool taken = true;
            try {
                decodeImage(bytes, round % 2 == 0 ? QSize() : QSize(100, 34));
            } catch (const Refusal&) {
                taken = false;
            }
            if (taken != isWhole) ++wrong;
        }
    };
    // The threads get copies of their arguments but share decodeAll's counter by reference, so
    // both must be joined before it is read or goes out of scope.
    std::thread whole(decodeAll, photo, true);
    std::thread damaged(decodeAll, cut, false);
    whole.join();
    damaged.join();
    EXPECT_EQ(wrong, 0);
}

QByteArray jpeg(QSize size, bool isProgressive) {
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(QColor(20, 120, 40));
    QBuffer buffer;
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(isProgressive);
    EXPECT_TRUE(writer.write(photo));
    return buffer.data();
}

// Turns a refusal into its status, so that tests can tell a bad picture from one that is too
// large. Other exceptions pass through and fail the test.
Status refusalOf(const QByteArray& bytes, QSize enough = {}) {
    try {
        decodeImage(bytes, enough);
    } catch (const Refusal& refusal) {
        return refusal.status();
    }
    return Status::Ok;
}

TEST(PictureCheck, RefusesASecondFrameHeaderWhateverSizeItClaims) {
    // A decoder takes the first frame header: one claiming a huge picture ahead of the real one must not pass as the
    // small one that follows it.
    const QByteArray real = jpeg({64, 48}, true);
    // These two bytes open the frame header of a progressive JPEG, which is why the picture is
    // written as one.
    const qsizetype frame = real.indexOf("\xff\xc2");
    ASSERT_GT(frame, 0);
    // The length field is big-endian and counts itself but not the marker, hence the added 2:
    // bytes 0x00 and 0x11 give 17, and so 19 in all. The casts keep a byte of 0x80 or more from
    // turning negative where char is signed.
    const qsizetype length = 2 + (static_cast<uchar>(real[frame + 2]) << 8 | static_cast<uchar>(real[frame + 3]));
    const QByteArray header = real.mid(frame, length);
    QByteArray huge = header;
    // Height and width follow the marker (2 bytes), the length (2) and the precision (1), so they
    // start at offset 5 and take two bytes each.
    huge.replace(5, 4, QByteArray("\x9c\x40\x9c\x40", 4));  // 40000 x 40000
    // The extra header stands before the real one, then after it, and last as an exact copy, so
    // neither its place nor a matching size makes a second one acceptable.
    const QByteArray twice[] = {
        real.left(frame) + huge + real.mid(frame),
        real.left(frame + length) + huge + real.mid(frame + length),
        real.left(frame) + header + real.mid(frame),
    };
    for (const QByteArray& bytes : twice) {
        EXPECT_THROW(pictureShape(bytes), Refusal);
        // Asking for a small decode must not get round the check either.
        EXPECT_EQ(refusalOf(bytes, {16, 16}), Status::BadRequest);
    }
    // The untouched picture passes, so the refusals above come from the second header alone.
    EXPECT_EQ(pictureShape(real).size, QSize(64, 48));
}

TEST(PictureCheck, CountsTheFullSizeCoefficientsOfAProgressiveJpeg) {
    // Decoded small, a progressive JPEG still holds its coefficients at full size: some 3 MB for a megapixel.
    const int kept = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(2);
    const QSize small(64, 64);
    // At the same size, the baseline picture fits within 2 MB when decoded small, while the
    // progressive one does not. At 512 x 512 a quarter of the coefficients remain, below 1 MB, and
    // it passes.
    EXPECT_EQ(refusalOf(jpeg({1024, 1024}, false), small), Status::Ok);
    EXPECT_EQ(refusalOf(jpeg({1024, 1024}, true), small), Status::TooLarge);
    EXPECT_EQ(refusalOf(jpeg({512, 512}, true), small), Status::Ok);
    QImageReader::setAllocationLimit(kept);
}

TEST(PictureFolder, KeepsTheNewestFilesWithinACountAndASize) {
    const QTemporaryDir root;
    const Folder folder(root.path(), Durability::Unsynced);
    const QDateTime start = QDateTime::currentDateTime();
    for (int age = 0; age < 5; ++age) {
        const QString name = QString::number(age);
        folder.write(name, QByteArray(10, 'x'));
        QFile file(folder.path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The times are set by hand because files written in quick succession may share one. The
        // name is the age in seconds, so 0 is the newest.
        file.setFileTime(start.addSecs(-age), QFileDevice::FileModificationTime);
    }
    folder.keepNewest(3, 1000);
    EXPECT_THAT(folder.names("*"), ElementsAre("0", "1", "2"));
    // At 10 bytes each, two files make 20 and a third would make 30, so the size cuts sooner than
    // the count of 3 does.
    folder.keepNewest(3, 25);
    EXPECT_THAT(folder.names("*"), ElementsAre("0", "1"));
}

TEST(PictureFolder, FindsAndForgetsCopiesOnceTheDataFolderHasMoved) {
    const QTemporaryDir root;
    const auto data = [&](const QString& name, const QString& folder) {
        return Folder(root.path() + '/' + name + '/' + folder, Durability::Unsynced);
    };
    const QSize size(40, 30);
    // The same path exists in both folders, so a copy has to remember which folder its original is
    // in. Both are kept below pictures.
    for (const char* folder : {"pictures", "site"}) {
        data("before", folder).write("PC/a.jpg", "original");
        ResizedCopies(data("before", "pictures"))
            .keep(*CopiedPicture::of(data("before", folder), "PC/a.jpg"), size, "copy");
    }
    // Moving the parent folder leaves the files' own inodes and times as they were. Copies are
    // found again afterwards only if they are not filed under the full path.
    ASSERT_TRUE(QDir(root.path()).rename("before", "after"));

    const ResizedCopies copies(data("after", "pictures"));
    for (const char* folder : {"pictures", "site"}) {
        const CopiedPicture original = *CopiedPicture::of(data("after", folder), "PC/a.jpg");
        EXPECT_EQ(copies.find(original, size), "copy") << folder;
        copies.forget(data("after", folder), {"PC/a.jpg"});
        // In the second round the site's copy is still found after the one from pictures was
        // forgotten, so forgetting reaches no further than the folder it is given.
        EXPECT_EQ(copies.find(original, size), std::nullopt) << folder;
    }
}

TEST(PictureFolder, KeepsResizedCopiesWithinTheirCountLookingThroughThemOnlyNowAndThen) {
    constexpr qsizetype kMostCopies = 2000;
    const QTemporaryDir root;
    const Folder pictures(root.path(), Durability::Unsynced);
    const Folder resized = pictures.subfolder("resized");
    const auto copyCount = [&] { return copiesIn(resized.path(".")).size(); };
    // What an earlier run left, and which the first copy of this one cuts.
    for (int i = 0; i < kMostCopies + 10; ++i) resized.write("left-" + QString::number(i) + "/1-1x1", "copy");
    const ResizedCopies copies(pictures);
    const auto keep = [&](int number) { copies.keep({QString::number(number), "1"}, {1, 1}, "copy"); };
    keep(0);
    // The first copy brings the count below the limit, not merely down to it, which leaves room
    // for further copies before the next look through the folder.
    EXPECT_LT(copyCount(), kMostCopies);

    qsizetype most = 0;
    for (int number = 1; number <= kMostCopies; ++number) {
        keep(number);
        // Counting walks the whole folder, so it is done at every 25th copy.
        if (number % 25 == 0) most = std::max(most, copyCount());
    }
    EXPECT_LE(most, kMostCopies);
    // Not cut at every copy, which would leave it at the count of the last cut each time.
    EXPECT_GT(most, copyCount());
    // The copy kept last must outlive the cuts.
    EXPECT_TRUE(copies.find({QString::number(kMostCopies), "1"}, {1, 1}));
    // A picture whose last copy went leaves no folder behind.
    EXPECT_EQ(QDir(resized.path(".")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), copyCount());
}

TEST_F(Uploads, TheHostApprovesFeaturesAndAppoints) {
    community.setSetting("holdUploadsForApproval", true);
    const qint64 id = community.addUpload({.title = "Held", .owner = owner});
    EXPECT_EQ(record(id)["status"], "pending");
    // Approving again after featuring must not take the upload back to approved. It sends no
    // message either: the three commands leave two notifications.
    for (const auto& [command, status] :
         {std::pair{"approve", "approved"}, {"feature", "featured"}, {"approve", "featured"}}) {
        host({command, QString::number(id)});
        EXPECT_EQ(record(id)["status"], status);
    }
    EXPECT_THAT(community.notificationsOf(owner),
                ElementsAre("Your upload 'Held' has been approved.", "Your upload 'Held' has been featured."));
    // An upload still waiting for its pictures cannot be featured, and fails differently from an
    // id that does not exist.
    EXPECT_THROW(host({"feature", QString::number(begin(1).id)}), Fault);
    EXPECT_THROW(host({"approve", "999"}), Refusal);

    // The player is found with the @ in front and in another letter case; answering a moderator's
    // request then proves the appointment.
    host({"moderator", "@STRANGER"});
    expectRights({{"getReportsCount", {}, stranger, 200}});
}

TEST_F(Uploads, TheHostSticksSponsorsAndAddsVideos) {
    const QString id = QString::number(community.addUpload({.title = "Seed", .owner = owner}));
    const QString server = QString::number(
        community.addUpload({.title = "play.example.org", .owner = owner, .category = "Servers", .platform = "PC"}));
    // The same command switches stickiness on and off again.
    host({"sticky", id});
    EXPECT_EQ(record(id.toLongLong())["sticky"], "yes");
    host({"sticky", id});
    EXPECT_EQ(record(id.toLongLong())["sticky"], "no");
    host({"sponsor", server});
    EXPECT_EQ(record(server.toLongLong())["isSponsored"], true);
    // Sponsoring takes the server but not the seed.
    EXPECT_THROW(host({"sponsor", id}), Fault);

    const QString address = "https://video.example.org/watch?v=abc";
    host({"feature", id, address});
    EXPECT_EQ(record(id.toLongLong())["status"], "featured");
    EXPECT_EQ(record(id.toLongLong())["videos"], QJsonArray{address});
    // The still is written to videos at the top of the picture folder, yet asked for below the
    // platform and day folders that download puts in front, so the server has to find it from
    // there.
    const QString still = "videos/" + record(id.toLongLong())["filename"].toString() + "1.jpg";
    community.transact([&](const Context& context) { context.pictures.write(still, "still"); });
    EXPECT_EQ(download(still).body, "still");
    // The first has another scheme, the second lacks the slashes before a host, and the third has
    // them but an empty host. None of them may touch the video already added.
    for (const char* unfit : {"javascript:alert(1)", "https:watch?v=abc", "http:///watch"}) {
        EXPECT_THROW(host({"feature", id, unfit}), Fault) << unfit;
    }
    EXPECT_EQ(record(id.toLongLong())["videos"], QJsonArray{address});
    EXPECT_THROW(host({"sticky"}), Fault);
}

TEST_F(Uploads, PlacesAreCheckedAgainstTheContentTree) {
    // Pairs a wanted place with the one stored, or with nothing if it is refused. Private and Off
    // topic take their own name as platform whether All or nothing was given, but Seeds does not
    // accept its name there.
    const std::pair<Place, std::optional<Place>> cases[] = {
        {{"Seeds", "PC", "1.8"}, Place{"Seeds", "PC", "1.8"}},
        {{"Seeds", "PC", ""}, Place{"Seeds", "PC", ""}},
        {{"Private", "All", ""}, Place{"Private", "Private", ""}},
        {{"Off topic", "", ""}, Place{"Off topic", "Off topic", ""}},
        {{"Seeds", "PC", "0.9"}, {}},
        {{"Seeds", "Seeds", ""}, {}},
        {{"..", "PC", ""}, {}},
    };
    community.transact([&](const Context& context) {
        for (const auto& [wanted, stored] : cases) EXPECT_EQ(context.content.settings().resolve(wanted), stored);
    });
}

TEST_F(Uploads, SearchIsALiteralSubstringInAnyLetterCase) {
    community.addUpload({.title = "Ödland 100%", .description = R"(a "big" cave)"});
    run({"UPDATE uploads SET title = 'Renamed', description = '' WHERE id = ?", upload});
    // As a pattern, % would match both uploads; taken literally, it is in one. The umlauts need
    // case folding beyond ASCII, and the quoted text is found in the description.
    for (const char* text : {"öd", "ÖDLA", "%", "0%", R"("big" C)"}) {
        EXPECT_THAT(titles(nobody, text), ElementsAre("Ödland 100%")) << text;
    }
    // An underscore, OR and a trailing star would mean something to a pattern or full-text query
    // and must find nothing here. Floating is from the title before the rename, so the search has
    // to follow edits.
    for (const char* text : {"_", "Floating", "big OR cave", "ca*"})
        EXPECT_THAT(titles(nobody, text), IsEmpty()) << text;
    EXPECT_THAT(titles(nobody, "name"), ElementsAre("Renamed"));
}

TEST_F(Uploads, CountersFollowRatingsFavoritesAndViews) {
    // The stranger's 5 replaces the 2, and with the owner's 4 that makes 2 votes and 9 stars. Two
    // players favour the upload, the stranger's repeat adding nothing, and the owner takes it back
    // below, which leaves 1.
    community.rate(stranger, upload, 2);
    community.rate(stranger, upload, 5);
    community.rate(owner, upload, 4);
    for (const Player& player : {stranger, stranger, owner}) community.favorite(player, upload);
    community.transact([&](const Context& context) {
        const Upload seen = findUpload(context, upload).value();
        setFavorite(context, Community::user(context, owner), seen, false);
        // Views by one phone at 24 hours ago, 1 hour ago and now: the second comes 23 hours after
        // the first and is not counted, the third comes exactly 24 hours after it and is. The
        // uncounted one does not start the day anew.
        EXPECT_TRUE(countView(context.at(context.ago(24h)), "phone", seen));
        EXPECT_FALSE(countView(context.at(context.ago(1h)), "phone", seen));
        EXPECT_TRUE(countView(context, "phone", seen));
    });
    const QJsonObject counted = record(upload);
    EXPECT_EQ(QJsonArray({counted["votes"], counted["stars"], counted["favorited"], counted["views"]}),
              QJsonArray({2, 9, 1, 2}));
    // One message in all: the changed rating, the owner's own rating and the favourites send none.
    EXPECT_THAT(community.notificationsOf(owner), ElementsAre("Stranger gave 'Floating islands' 2 out of 5 stars."));
}

TEST_F(Uploads, CommentsTellTheirReadersWithinThePushSwitches) {
    community.transact([&](const Context& context) {
        const auto user = [&](const Player& player) { return Community::user(context, player); };
        const Upload under = findUpload(context, upload).value();
        registerPushToken(context, "phone", deviceHash(owner.identifier), user(owner));
        // Turns off one topic on the owner's phone. The first comment then arrives as a
        // notification without a push, while the reply and the warning still give both, hence two
        // pushes against three notifications.
        setPushOn(context, "phone", Topic::NewComment, false);

        addComment(context, user(stranger), {under, "Nice"});
        addComment(context, user(owner), {under, "Thanks", user(stranger)});
        addComment(context, user(stranger), {under, "Welcome", user(owner)});
        addComment(context, user(moderator), {.under = under, .message = "Behave", .isWarning = true});
        EXPECT_THAT(
            Community::handOverPushes(context, "phone"),
            ElementsAre(testing::Field(&Push::custom, QJsonObject{{"t", "seed"}, {"id", QString::number(upload)}}),
                        testing::Field(&Push::alert, "Behave")));
    });
    EXPECT_THAT(community.notificationsOf(owner), ElementsAre("Stranger commented on 'Floating islands': Nice",
                                                              "Stranger replied to your comment: Welcome", "Behave"));
    EXPECT_THAT(community.notificationsOf(stranger), ElementsAre("Owner replied to your comment: Thanks"));
}

TEST_F(Uploads, PagesEndExactlyAndRefuseWildNumbers) {
    community.addSeeds(3);
    const auto paging = [](const QJsonValue& start, const QJsonValue& pop) {
        return Paging::of(Params({{"start", start}, {"pop", pop}}));
    };
    community.transact([&](const Context& context) {
        const Sql query("SELECT id FROM uploads ORDER BY id");
        // With the inherited upload there are four rows. Two from the start leave more; two from
        // offset 2 fill the page and end exactly at the last row, so a full page alone must not
        // claim that more follow. A number sent as text is taken too.
        EXPECT_TRUE(fetchPage(context.db, query, paging(0, "2")).hasMore);
        const Page last = fetchPage(context.db, query, paging(2, 2));
        EXPECT_FALSE(last.hasMore);
        EXPECT_EQ(last.rows.size(), 2);
    });
    // The start counts entries, not pages: skipping two of three leaves the 3, and asking for five
    // is no error.
    EXPECT_EQ(cutPage({1, 2, 3}, paging(2, 5)).entries, QJsonArray{3});
    // Negative, far beyond integer range, fractional, not a number and null: each must be refused,
    // not rounded or replaced by a default.
    for (const QJsonValue& wild : {QJsonValue(-1), QJsonValue(1e300), QJsonValue(1.5), QJsonValue("x"), QJsonValue()}) {
        EXPECT_THROW(paging(wild, 30), Refusal);
    }
}

}  // namespace
}  // namespace tollundra::server
