/*
 * Lays out a full-screen sheet with a heading, a captioned text field and a button, dressed for
 * the given service. The button checks that something was typed and passes the text to the owner's
 * callback, leaving the sheet open. While the field is being edited, handleInput keeps the text
 * within its byte limit and maintains a touch catcher that puts the keyboard away.
 */
#include "users/linking/link_panel.h"

#include "core/display/touch_blocker.h"
#include "core/text/cuts.h"
#include "framework/widgets/button.h"
#include "platform/display/image.h"
#include "platform/native/alert.h"
#include "protocol/profile_limits.h"

namespace tollundra::users {
namespace {

constexpr QSizeF kFieldSize{260, 34};
// High enough for the button to stay clear of the keyboard.
constexpr double kHeadingY = 110;
// Also moves the caption and the button, which are placed by the field's frame.
constexpr double kFieldTop = 180;

// What differs between the services. lookOf fills it by position, so the order of the members
// matters; the defaults at the end serve Xbox and PSN, which leave those two out.
struct PanelLook {
    QString background;
    QString caption;
    QString fieldGround;
    TextInputOptions field;
    QString button = "link";
    QString missingName = "You forgot to fill in your username.";
};

PanelLook lookOf(GameService service) {
    if (service == GameService::Xbox) {
        return {"bg-xboxlogin.jpg",
                "XBOX USERNAME: ",
                "textfield_xboxlogin.png",
                {.font = Font::regular(16), .hasBackground = false}};
    }
    if (service == GameService::Psn) {
        return {"bg-psnlogin.jpg",
                "PSN USERNAME: ",
                "psn_textfieldbg.png",
                {.font = Font::regular(14), .color = kWhite, .hasBackground = false}};
    }
    // Mojang is what remains after the two tests, so a newly added service would get this look
    // until it has a branch of its own. The field asks for the email keyboard.
    return {"bg-mojanglogin.jpg",
            "USERNAME: ",
            "textfield_mojanglogin.png",
            {.font = Font::regular(16), .inputType = InputType::Email, .hasBackground = false},
            "signin",
            "Missing username"};
}

}  // namespace

LinkPanel::LinkPanel(GameService service, Callback<void(const QString&)> onSubmit) {
    const PanelLook look = lookOf(service);
    // Centres the field across the screen: at a width of 320 its left edge lies at (320 - 260) / 2
    // = 30.
    const QRectF frame({(screenWidth() - kFieldSize.width()) / 2, kFieldTop}, kFieldSize);
    Group& sheet = content();
    sheet.add<Image>(At::topLeft(0, 0), look.background, screenWidth(), screenHeight());
    sheet.add<Button>(At::topRight(screenWidth() - 12, 28), "crossclose", 27, 29, *this, [this] { close(); });
    drawHeading(service);

    sheet.add<Text>(At::bottomLeft(frame.left(), frame.top() - 5), look.caption, Font::bold(12));
    sheet.add<Image>(At::topLeft(frame.left(), frame.top()), look.fieldGround, frame.width(), frame.height());
    // Inset by 6 at each side, so the text has 248 of the picture's 260 and keeps off its edges.
    field_ = sheet.add<TextInput>(frame.adjusted(6, 0, -6, 0), look.field);
    field_->onInput(*this, [this](InputPhase phase) { handleInput(phase); });

    // Copies the message and takes over the callback, because the handler runs long after the
    // constructor's locals are gone.
    const auto submit = [this, missingName = look.missingName, onSubmit = std::move(onSubmit)] {
        // Spaces are dropped for this test alone: "   " counts as missing, while " Bob " is handed
        // on with its spaces.
        if (field_->text().remove(' ').isEmpty()) {
            showNativeAlert({"", missingName, {"Ok"}});
        } else {
            onSubmit(field_->text());
        }
    };
    sheet.add<Button>(At::topCenter(frame.center().x(), frame.bottom() + 22), look.button, 150, 40, *this, submit);
}

// Xbox has its logo as a picture, and the others make do with text. All are centred on the same
// point, so their sizes can differ without moving the rest.
void LinkPanel::drawHeading(GameService service) {
    const At at = At::center(screenWidth() / 2, kHeadingY);
    switch (service) {
        case GameService::Xbox: content().add<Image>(at, "xboxliveicon.png", 200, 44); break;
        case GameService::Mojang: content().add<Text>(at, "Mojang", Font::bold(30)); break;
        case GameService::Psn: content().add<Text>(at, "Enter PSN username", Font::bold(24)); break;
    }
}

// Began and Ended form a pair: the catcher lives just as long as the editing does, so it takes no
// touches from the sheet at other times.
void LinkPanel::handleInput(InputPhase phase) {
    switch (phase) {
        case InputPhase::Began:
            catcher_ = creator::newImage(*this);
            catcher_->onTouch(*this, [](const Touch&) {
                clearKeyboardFocus();
                return false;
            });
            break;
        // Runs on every edit, so pasted text is cut as well. The limit counts bytes, so a name
        // with accented letters can reach it with fewer characters than a plain one.
        case InputPhase::Editing: field_->setText(cutToBytes(field_->text(), kMostLinkedNameBytes)); break;
        case InputPhase::Submitted: clearKeyboardFocus(); break;
        case InputPhase::Ended: catcher_.reset(); break;
    }
}

}  // namespace tollundra::users
