/*
 * Reduces an upload record to the texts that a slideshow carries, and composes from them an HTML
 * mail that names the upload and its lost pictures.
 */
#include "framework/pictures/missing_images_mail.h"

#include "platform/device/build_settings.h"
#include "protocol/share_code.h"

namespace tollundra {

SlideItem slideItemOf(const UploadRecord& upload) {
    return {.id = QString::number(upload.id),
            .seed = upload.seed,
            .category = upload.category,
            .platform = upload.platform,
            .version = upload.version,
            .user = upload.user,
            .udid = upload.udid};
}

// Indexes become the numbers that people count with: {0, 2} is listed as "1, 3".
Mail missingImagesMail(const SlideItem& item, const std::vector<int>& missing) {
    QStringList numbers;
    for (const int index : missing) numbers << QString::number(index + 1);

    QStringList facts{"Missing images: " + numbers.join(", "),
                      "Upload name: " + item.seed,
                      "Section: " + item.category,
                      (item.category == "Seeds" ? "Version: " : "Board: ") + item.platform + ' ' + item.version,
                      "Uploader: " + item.user,
                      "Link: " + shareLink(item.id)};
    // Escaping comes before the join, so markup in an uploader's text shows as plain characters
    // while the line breaks between the facts still work.
    for (QString& fact : facts) fact = fact.toHtmlEscaped();

    return {.to = {buildSettings().supportAddress},
            .subject = "Missing images for " + item.seed,
            .htmlBody =
                "Please attach the image(s) that are missing to this email and we'll update them as soon as "
                "possible.<br><br><br><br><i>" +
                facts.join("<br>") + "</i>"};
}

}  // namespace tollundra
