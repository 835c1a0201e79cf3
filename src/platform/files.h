// The app's files. A File is a name in one of three folders, and no name can lead out of its folder.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

namespace tollundra {

enum class Folder { Assets, Documents, Temporary };

// Where the folders lie on disk. Documents and temporary are private to the app and kept between runs.
struct FolderPaths {
    QString assets;
    QString documents;
    QString temporary;
};

// The folder of shipped files, found from the program's own place.
QString shippedAssetsPath();

// The gate for names made from outside text: percent-encodes path separators and control bytes, defuses "", "." and
// "..", and shortens what a file system would refuse. Ordinary names come back unchanged.
QString safeFileName(const QString& name);

class File {
public:
    File() = default;
    File(Folder folder, const QString& name);

    // Asset names come from the code, and may name a sub-folder.
    static File asset(const QString& name) { return {Folder::Assets, name}; }
    static File documents(const QString& name) { return {Folder::Documents, name}; }
    static File temporary(const QString& name) { return {Folder::Temporary, name}; }

    Folder folder() const { return folder_; }
    const QString& name() const { return name_; }
    QString path() const;

    bool exists() const;
    qint64 size() const;  // 0 when missing
    std::optional<QByteArray> read() const;

    // Writing replaces the file atomically: on failure the old content stands. Assets cannot be changed.
    bool write(const QByteArray& bytes) const;
    bool writePng(const QImage& picture) const;
    bool writeJpeg(const QImage& picture, int quality = 85) const;

    // Both replace an existing target. Moving a file onto itself does nothing and succeeds.
    bool moveTo(const File& target) const;
    bool copyTo(const File& target) const;
    bool remove() const;

    bool operator==(const File&) const = default;

private:
    bool writePicture(const QImage& picture, const char* format, int quality) const;

    Folder folder_ = Folder::Temporary;
    QString name_;
};

std::vector<File> filesIn(Folder folder);

}  // namespace tollundra
