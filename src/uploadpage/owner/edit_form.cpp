/*
 * Lets an upload's title, version and description be changed in a modal form over the blurred
 * page. The constructor lays out the fields and fills them from a copy of the upload,
 * addVersions() keeps the picked version in version_, and save() compares the fields with that
 * copy before it sends them. report() shows the outcome, and dismiss() closes the form after a
 * confirmed edit or on Cancel.
 */
#include "uploadpage/owner/edit_form.h"

#include "core/app_info.h"
#include "core/display/touch_blocker.h"
#include "core/text/cuts.h"
#include "core/text/platform_label.h"
#include "framework/widgets/button.h"
#include "uploadpage/owner/upload_kind.h"
#include "uploads/version_list.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kMargin = 14;
constexpr double kTop = 52;
constexpr QSizeF kVersionsSize{107, 65};
constexpr double kButtonWidth = 117;
constexpr double kButtonHeight = 39;
constexpr QColor kChosenBlue{20, 112, 196};

// The empty text stands for no particular version.
QStringList versionChoices(const UploadRecord& upload) {
    // Where platform and category are the same text, the category's platforms serve as the
    // versions.
    QStringList versions = upload.platform == upload.category ? appInfo().platformsOf(upload.category)
                                                              : appInfo().versionsOf(upload.category, upload.platform);
    std::ranges::replace(versions, QString("All"), QString());
    return versions;
}

QString shortPlatformLabel(const QString& platform) {
    // Counts bytes, not characters: a name of 13 bytes is cut, one of 12 goes through
    // platformLabel().
    return byteCount(platform) > 12 ? cutToBytes(platform, 10, "..") : platformLabel(platform);
}

}  // namespace

EditForm::EditForm(DisplayObject& page, const UploadPageRecord& record)
    : ModalPanel({.entrance = ModalOptions::Entrance::Fade, .blurred = page, .veil = black(220)}),
      record_(record),
      upload_(*record.upload) {
    creator::newImage(content()).onTouch(*this, [](const Touch&) {
        clearKeyboardFocus();
        return true;
    });

    // Everything stays clear of the keyboard.
    const double right = screenWidth() - kMargin;
    const double buttonsTop = screenHeight() - kKeyboardHeight - kButtonHeight - 10;
    const QRectF versions(QPointF(right - kVersionsSize.width(), kTop), kVersionsSize);
    // On a screen 320 wide, the versions run from 199 to 306 and the title from 14 to 185, which
    // leaves one margin between them.
    const QRectF title(kMargin, kTop, versions.left() - 2 * kMargin, 30);
    const QRectF description(QPointF(kMargin, versions.bottom() + 24), QPointF(right, buttonsTop - 10));

    addLabel(kindOf(upload_.category).titleLabel, title);
    title_ = content().add<TextInput>(title);
    title_->setText(upload_.seed);
    title_->onInput(*this, [this](InputPhase phase) {
        // description_ is set further down, but the handler reads the member when it runs, after
        // the constructor has filled it.
        if (phase == InputPhase::Submitted) setKeyboardFocus(description_.get());
    });
    addLabel("Version", versions);
    addVersions(versions);
    addLabel("Description:", description);
    description_ =
        content().add<TextInput>(description, TextInputOptions{.multiline = true, .font = Font::regular(13)});
    description_->setText(upload_.directions);

    content().add<Button>(At::topLeft(kMargin, buttonsTop), "cancelbtn", kButtonWidth, kButtonHeight, *this,
                          [this] { dismiss(); });
    content().add<Button>(At::topRight(right, buttonsTop), "savebtn", kButtonWidth, kButtonHeight, *this,
                          [this] { save(); });
    setKeyboardFocus(title_.get());
}

void EditForm::addLabel(const QString& text, const QRectF& field) {
    content().add<Text>(At::bottomLeft(field.left(), field.top() - 4), text, Font::bold(14));
}

void EditForm::addVersions(const QRectF& frame) {
    const QStringList versions = versionChoices(upload_);
    std::vector<uploads::VersionList::Choice> choices;
    for (int id = 0; const QString& version : versions) {
        // Ids start at 1, leaving 0 for no choice. trimmed() removes the space that an empty
        // version would leave behind the platform.
        choices.push_back({++id, (shortPlatformLabel(upload_.platform) + ' ' + version).trimmed()});
    }
    const auto choose = [this, versions](int id) {
        version_ = id > 0 ? std::optional(versions[id - 1]) : std::nullopt;
    };

    content().add<Rect>(frame.adjusted(-2, -1, 2, 1), gray(50)).setCornerRadius(4);
    auto& list = content().add<uploads::VersionList>(frame, choices, Callback<void(int)>(*this, choose), kChosenBlue);
    // A version missing from the list gives -1 + 1 = 0, which `choose` turns into nullopt, and
    // save() then asks for one.
    const int current = static_cast<int>(versions.lastIndexOf(upload_.version)) + 1;
    list.select(current);
    // Sets version_ directly, so that saving without touching the list keeps the present version.
    choose(current);
}

void EditForm::save() {
    // An empty text is a valid choice here; nullopt alone means that none was made.
    if (!version_) {
        creator::showAlert("Missing version", "Forgot to select version.");
        return;
    }
    const UploadEdit edit{title_->text(), *version_, description_->text()};
    // An unchanged form sends nothing and stays open.
    if (edit == UploadEdit{upload_.seed, upload_.version, upload_.directions}) return;

    progress_ = creator::showProgress("Updating " + kindOf(upload_.category).word, "");
    api::edit_seed(
        *this, record_, edit, [this](api::EditOutcome outcome) { report(outcome); }, [this] { progress_ = {}; });
}

void EditForm::report(api::EditOutcome outcome) {
    progress_ = {};
    if (outcome == api::EditOutcome::Taken) {
        // The form stays open, so another title can be tried.
        creator::showAlert("Seed exists", "This seed already exists in the database");
    } else if (outcome == api::EditOutcome::Edited) {
        const QString message = "Your " + kindOf(upload_.category).word +
                                " has been edited. It can take a few minutes before the changes take effect.";
        const auto onAnswer = [this](AlertEvent answer) {
            if (answer.clicked(1)) dismiss();
        };
        creator::showAlert("Edited!", message, {"Ok"}, {*this, onAnswer});
    }
}

void EditForm::dismiss() {
    // The focus goes before the form does, since the fields that may hold it belong to the form.
    clearKeyboardFocus();
    close();
}

}  // namespace tollundra::uploadpage
