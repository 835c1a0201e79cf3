// The fields and choices of the upload window. Every change goes into the draft at once.
#pragma once

#include "framework/controls/text_field.h"
#include "uploads/posting/form/seed_check.h"
#include "uploads/posting/form/upload_draft.h"

namespace tollundra::uploads {

class VersionList;
class WorldTypeStrip;

// Its origin is its top-left corner.
class UploadForm : public Group {
public:
    // `page` is what moves up to keep the field being edited clear of the keyboard.
    UploadForm(const UploadTarget& target, UploadDraft draft, Group& page);

    FilledForm filled() const;
    // Empties the form and deletes the draft.
    void startAfresh();

    SeedCheck& seedCheck() { return seedCheck_; }
    void runSeedCheck() { seedCheck_.run(target_, filled()); }

    // The lower edge of the description box.
    double foot() const { return foot_; }

private:
    void addVersionList();
    void addByline();
    void addTitle(const QString& label, const QString& placeholder);
    void addPort();
    void addWorldTypes();
    void addDescription(const QString& label, const QString& placeholder);
    TextField& addLine(const QString& label, double top, TextFieldOptions options, QString UploadDraft::*stored);
    TextField& addField(QPointF topLeft, TextFieldOptions options, QString UploadDraft::*stored);

    void saveDraft();
    void makeRoomFor(const TextField& field);
    void showDraft();
    void showCheck(SeedCheck::State state);
    void showCharactersLeft();

    const UploadTarget& target_;
    Group& page_;
    UploadDraft draft_;
    SeedCheck seedCheck_;
    double foot_ = 0;
    bool hasReportedUnsavedDraft_ = false;

    Ref<VersionList> versions_;
    Ref<WorldTypeStrip> worldTypes_;
    Ref<TextField> title_;
    Ref<TextField> port_;
    Ref<TextField> description_;
    Ref<Text> counter_;
    Ref<Group> checkResult_;
};

}  // namespace tollundra::uploads
