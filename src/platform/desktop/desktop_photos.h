// The desktop's photo library and camera: the system's file chooser, and a folder under Pictures.
#pragma once

#include <QPointer>

#include "platform/device/photo_library.h"

class QFileDialog;

namespace tollundra {

class DesktopPhotos final : public PhotoLibrary {
public:
    explicit DesktopPhotos(QString albumPath);
    ~DesktopPhotos() override;

    void pick(Owner owner, PhotoSource source, const File& target, std::function<void(bool)> onDone) override;
    bool save(const File& picture) override;

private:
    QString albumPath_;
    QString lastFolder_;
    QPointer<QFileDialog> chooser_;
};

// A photo that its camera marked as turned is turned for good. Any other file is copied byte for byte.
bool copyUpright(const QString& path, const File& target);

}  // namespace tollundra
