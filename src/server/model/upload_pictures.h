// The picture files of uploads. They are found by the upload's `filename` alone, so moving it breaks no address.
#pragma once

#include "server/model/uploads.h"

namespace tollundra::server {

// A picture ready to be stored. The bytes stay as they came: a skin is a PNG, whatever its name says.
struct UploadPicture {
    // Refuses what is no picture. Touches nothing shared, so it may run on any thread.
    static UploadPicture prepare(const QByteArray& bytes);

    QByteArray bytes;
    // Stored when this is the first picture of its upload, unless a skin's portrait takes that place.
    QByteArray thumbnail;
    bool isSkin = false;
};

// `number` counts from 1.
void storeUploadPicture(const Context& context, const Upload& upload, int number, const UploadPicture& picture);
// All those of the uploads, and their resized copies, once the transaction has committed.
void removeUploadPictures(const Context& context, const std::vector<Upload>& uploads);
// Removes the picture files of uploads that no row names, such as those of a crash during a request.
void clearStrayUploadPictures(const Context& context);

// The name in the pictures' folder of the file that `path`, what follows "tollundra/user_uploads/" on the site, shows.
QString uploadPictureFile(const QString& path);

}  // namespace tollundra::server
