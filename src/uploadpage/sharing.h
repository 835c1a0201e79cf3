// Handing an upload to other apps: through the system's share sheet, or else by Facebook, Twitter or mail.
#pragma once

#include <QRectF>

namespace tollundra::uploadpage {

class UploadPage;

// `anchor` is where on the screen the share sheet points to.
void shareUpload(UploadPage& page, const QRectF& anchor);

// Puts the share link on the pasteboard, unless the upload may not be linked to.
void copyLink(const UploadPage& page);

}  // namespace tollundra::uploadpage
