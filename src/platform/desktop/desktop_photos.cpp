#include "platform/desktop/desktop_photos.h"

#include <QApplication>
#include <QFileDialog>
#include <QImageReader>

#include "platform/time/timers.h"

namespace tollundra {
namespace {

constexpr qint64 kLargestPhoto = qint64{256} << 20;
constexpr int kJpegQuality = 92;

}  // namespace

bool copyUpright(const QString& path, const File& target) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > kLargestPhoto || !file.open(QIODevice::ReadOnly)) return false;

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (reader.transformation() != QImageIOHandler::TransformationNone) {
        // The reader refuses absurd dimensions unread; the app then does the same with the plain copy.
        if (const QImage upright = reader.read(); !upright.isNull()) return target.writeJpeg(upright, kJpegQuality);
    }
    return target.write(file.readAll());
}

DesktopPhotos::DesktopPhotos(QString albumPath)
    : albumPath_(std::move(albumPath)), lastFolder_(QFileInfo(albumPath_).path()) {}

DesktopPhotos::~DesktopPhotos() { delete chooser_; }

void DesktopPhotos::pick(Owner owner, PhotoSource source, const File& target, std::function<void(bool)> onDone) {
    if (chooser_) chooser_->reject();
    const QString title = source == PhotoSource::Camera ? "Choose a photo from your camera" : "Choose a photo";
    chooser_ = new QFileDialog(QApplication::activeWindow(), title,
                               QFileInfo::exists(lastFolder_) ? lastFolder_ : QDir::homePath(),
                               "Pictures (*.jpg *.jpeg *.png);;All files (*)");
    chooser_->setFileMode(QFileDialog::ExistingFile);
    chooser_->setAttribute(Qt::WA_DeleteOnClose);

    QObject::connect(chooser_, &QDialog::finished, chooser_,
                     [this, target, owner = std::move(owner), onDone = std::move(onDone)](int result) {
                         const QString path = std::exchange(chooser_, nullptr)->selectedFiles().value(0);
                         const bool isChosen = result == QDialog::Accepted && owner.isAlive();
                         if (isChosen) lastFolder_ = QFileInfo(path).path();
                         after(owner, 0ms, std::bind_front(onDone, isChosen && copyUpright(path, target)));
                     });
    chooser_->open();
}

bool DesktopPhotos::save(const File& picture) {
    QImageReader reader(picture.path());
    reader.setDecideFormatFromContent(true);
    const QString extension = QString(reader.format()).replace("jpeg", "jpg");
    if (extension.isEmpty() || !QDir().mkpath(albumPath_)) return false;

    const QString stem = albumPath_ + '/' + QFileInfo(picture.path()).completeBaseName();
    QString path = stem + '.' + extension;
    for (int number = 2; QFileInfo::exists(path); ++number) {
        path = stem + " (" + QString::number(number) + ")." + extension;
    }
    return QFile::copy(picture.path(), path);
}

}  // namespace tollundra
