/*
 * Maps a folder and a name to a path, and reads, writes, moves and lists the files there. Names
 * outside the assets folder are made safe once, in the constructor, and path() joins them to the
 * platform's current folders on each call. Shipped assets are read-only: write(), moveTo() and
 * remove() refuse them. Documents are written through QSaveFile, temporary files through a quicker
 * rename without a sync.
 */
#include "platform/files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryFile>
#include <cstdio>
#include <filesystem>

#include "platform/platform.h"
#include "protocol/whole_file.h"

namespace tollundra {
namespace {

// Leaves room below the usual limit of 255 bytes for the suffixes of scratch files.
constexpr qsizetype kLongestName = 200;
// A shortened name has 32 + 8 code points of at most 4 bytes and 32 hex digits, so at most 192
// bytes, within kLongestName.
constexpr qsizetype kKeptHead = 32;
constexpr qsizetype kKeptTail = 8;

const QString& pathOf(Folder folder) {
    const FolderPaths& folders = Platform::current().folders();
    if (folder == Folder::Assets) return folders.assets;
    return folder == Folder::Documents ? folders.documents : folders.temporary;
}

// Keeps the prefix and the extension, by which cached files are recognised.
QString shortened(const QString& name) {
    // Cutting by code points cannot split a surrogate pair. A name above 200 bytes has at least 51
    // of them, so head and tail never overlap.
    const QList<uint> points = name.toUcs4();
    const auto text = [](const QList<uint>& part) {
        return QString::fromStdU32String(std::u32string(part.begin(), part.end()));
    };
    // The digest covers the whole name, which keeps apart names that differ only in the part cut
    // out.
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5).toHex();
    return text(points.first(kKeptHead)) + digest + text(points.last(kKeptTail));
}

// Like QSaveFile, but without its wait for the disk, which would stall a scrolling list once for every thumbnail.
// After a power cut the file may be empty: a picture that does not decode, and is fetched again.
bool replaceUnsynced(const QString& path, const QByteArray& bytes) {
    // The scratch file lies beside the target, so the rename stays on one file system. If a step
    // fails, its destructor deletes it.
    QTemporaryFile scratch(path);
    // Without the flush, buffered bytes could be missing from the file when it takes the target's
    // name.
    if (!scratch.open() || scratch.write(bytes) != bytes.size() || !scratch.flush()) return false;
    return std::rename(QFile::encodeName(scratch.fileName()).constData(), QFile::encodeName(path).constData()) == 0;
}

}  // namespace

QString shippedAssetsPath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tollundra/assets");
}

// Escapes separators and control characters as percent codes: "a/b" becomes "a%2Fb", and ".."
// becomes "%2E%2E".
QString safeFileName(const QString& name) {
    if (name.isEmpty()) return "%00";
    if (name == "." || name == "..") return QString("%2E").repeated(name.size());

    QString safe;
    for (const QChar c : name) {
        const bool isDangerous = c == '/' || c == '\\' || c.unicode() < 0x20 || c.unicode() == 0x7f;
        safe += isDangerous ? QString::asprintf("%%%02X", c.unicode()) : QString(c);
    }
    // Measured in UTF-8 bytes, not characters, and after escaping, which lengthens the name.
    return safe.toUtf8().size() > kLongestName ? shortened(safe) : safe;
}

File::File(Folder folder, const QString& name)
    : folder_(folder), name_(folder == Folder::Assets ? name : safeFileName(name)) {}

QString File::path() const { return pathOf(folder_) + '/' + name_; }

bool File::exists() const { return QFileInfo(path()).isFile(); }

// Gives 0 for a missing file as well as an empty one; exists() tells them apart.
qint64 File::size() const { return exists() ? QFileInfo(path()).size() : 0; }

// An empty file gives an empty array; nullopt means that it could not be opened.
std::optional<QByteArray> File::read() const {
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

bool File::write(const QByteArray& bytes) const {
    if (folder_ == Folder::Assets) return false;
    if (folder_ == Folder::Temporary) return replaceUnsynced(path(), bytes);
    QSaveFile file(path());
    const bool isWritten = file.open(QIODevice::WriteOnly) && commitWhole(file, bytes);
    if (!isWritten) qWarning("Cannot write %s: %s", qUtf8Printable(path()), qUtf8Printable(file.errorString()));
    return isWritten;
}

bool File::writePng(const QImage& picture) const { return writePicture(picture, "PNG", -1); }

bool File::writeJpeg(const QImage& picture, int quality) const { return writePicture(picture, "JPEG", quality); }

bool File::writePicture(const QImage& picture, const char* format, int quality) const {
    QBuffer encoded;
    // Encoding in memory first means that a failed encoding leaves the present file untouched.
    return picture.save(&encoded, format, quality) && write(encoded.data());
}

// When the fallback copies but cannot remove the source, this returns false and both files remain.
bool File::moveTo(const File& target) const {
    if (*this == target) return exists();
    if (folder_ == Folder::Assets || target.folder_ == Folder::Assets || !exists()) return false;

    std::error_code error;
    std::filesystem::rename(QFileInfo(path()).filesystemFilePath(), QFileInfo(target.path()).filesystemFilePath(),
                            error);
    // The two folders may lie on different file systems.
    return !error || (copyTo(target) && remove());
}

bool File::copyTo(const File& target) const {
    const auto bytes = read();
    return bytes && target.write(*bytes);
}

bool File::remove() const { return folder_ != Folder::Assets && QFile::remove(path()); }

std::vector<File> filesIn(Folder folder) {
    std::vector<File> files;
    for (const QString& name : QDir(pathOf(folder)).entryList(QDir::Files | QDir::Hidden)) {
        // Names made by safeFileName() pass through it unchanged, because "%" is not escaped and
        // shortened names stay under the limit.
        files.emplace_back(folder, name);
    }
    return files;
}

}  // namespace tollundra
