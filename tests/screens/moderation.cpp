/*
 * Photographs the reporting of an upload and the handling of reports. The first test sends a
 * report and then tries again on the same upload, which is refused. The second acts as a moderator
 * and stops at the filled-in move panel, without moving the upload.
 */
#include "screens/gallery.h"

namespace tollundra {
namespace {

TEST_F(Gallery, ReportForm) {
    community.addUpload();
    phone.launch();
    phone.tap("Floating islands");
    phone.tapImage("reportbtn.png");
    shoot("report-form");
    phone.tap("Select a reason");
    shoot("report-reasons");
    phone.tap("Wrong section");
    phone.tap("Please fill in the reason for the report");
    phone.type("Not a seed.");
    shoot("report-typing");
    // A tap beside the form ends the typing before the form is submitted.
    phone.tapAt({5, 30});
    phone.tapImage("report-submit.png");
    phone.tap("Yes");
    shoot("report-sent");
    phone.tapImage("report-done.png");
    phone.tapImage("reportbtn.png");
    shoot("report-refused");
}

TEST_F(Gallery, Moderation) {
    community.makeModerator(me);
    phone.launch();
    phone.chooseFromMenu("Reports");
    // Pulls the report 100 units to the left, which uncovers its Delete button.
    phone.drag({250, 250}, {150, 250});
    shoot("reports");
    phone.tap("Delete");
    phone.tap("Yes");
    shoot("reports-answer");
    phone.tapImage("report-closeBtn.png");

    phone.tapAt({200, 130});
    phone.tapImage("mod_report_seed.png");
    shoot("moderator-menu");
    phone.tap("Upload options");
    phone.tap("Move upload");
    phone.tapImage("moveupload_category.png");
    shoot("move-wheel");
    phone.tapImage("pickerWheel-doneBtn.png");
    shoot("move-panel");
}

}  // namespace
}  // namespace tollundra
