/*
 * Combines a label, a text field, a status word and a spinner into one control that checks a name
 * as it is typed. Each edit clears the old status and restarts a timer; when typing pauses, check
 * asks the server and showStatus colours the answer. The same colouring serves a refusal that the
 * window passes in after submitting. For usertags the text in the field carries an "@", which
 * name() takes off before the rules or the server see it.
 */
#include "users/names/name_field.h"

#include "core/display/spinner.h"
#include "core/text/formatting.h"
#include "platform/time/timers.h"

namespace tollundra::users {
namespace {

constexpr QColor kFree{116, 255, 116};
constexpr QColor kRefused{255, 116, 116};
constexpr double kFieldTop = 21;
constexpr double kFieldHeight = 28;
constexpr double kStatusWidth = 43;
// Counted from the last edit, so a quickly typed name costs one request and not one for each
// letter.
constexpr auto kTypingPause = 1000ms;

}  // namespace

NameField::NameField(NameKind kind, const QString& suggestion, double width) : kind_(kind), suggestion_(suggestion) {
    const Font note = Font::lightItalic(11);
    const auto& label = add<Text>(At::topLeft(0, 0), isUsertag() ? "Usertag:" : "Username:", Font::bold(15));
    add<Text>(At::bottomRight(width, label.bottom() - 1),
              QString("Max %1 characters").arg(isUsertag() ? kMostUsertagLength : kMostUsernameBytes), note);

    field_ = add<TextField>(fieldOptions(width));
    field_->moveTo(0, kFieldTop);

    // The status and the spinner are centred on the field, at 21 + 28 / 2 = 35.
    const double middle = kFieldTop + kFieldHeight / 2;
    status_ = add<Text>(At::centerLeft(width + 8, middle), "", note);
    spinner_ = creator::makeSprite(*this, width + 14, middle, {.scale = 0.5});
    spinner_->setVisible(false);
    // A username has no such hint, so hint_ stays empty for it and may be used for usertags alone.
    if (isUsertag()) {
        hint_ =
            add<Text>(At::topLeft(0, kFieldTop + kFieldHeight + 3), "Only letters, numbers and '_'.", note, kRefused);
        hint_->setVisible(false);
    }
}

// Makes the options for either kind. The handlers capture this and reach status_ and field_, which
// are set by the time the user can edit.
TextFieldOptions NameField::fieldOptions(double width) {
    const auto began = [this](const TextFieldEvent&) {
        showStatus({});
        onEditBegan.notify();
    };
    // A usertag may be one longer than its limit, to make room for the "@". Its suggestion is
    // filtered before the sign is put in front: "Jo Ann!" becomes "@JoAnn".
    return {
        .background = SliceSheet{.filename = "chooseusertext-slice", .slices = 3, .width = 6, .height = kFieldHeight},
        .width = width,
        .height = kFieldHeight,
        .insets = {.topPadding = 2, .leftPadding = 1},
        .font = isUsertag() ? Font::lightItalic(16) : Font::light(16),
        .defaultColor = isUsertag() ? white(200) : kWhite,
        .defaultLabel = isUsertag() ? '@' + keepUsertagCharacters(suggestion_) : suggestion_,
        .maxLength = isUsertag() ? kMostUsertagLength + 1 : kMostUsernameBytes,
        .hasPreEditAnimation = !isUsertag(),
        .passTouchOnCancel = true,
        .onInitiated = {*this, began},
        .onEdited = {*this, [this](const TextFieldEvent&) { edited(); }},
        .onFinished = {*this, [this](const TextFieldEvent&) { onEditEnded.notify(); }}};
}

// Removes a single leading sign: "@bob" gives "bob", and a text without the sign comes back whole.
QString NameField::name() const {
    const QString text = field_->text();
    return isUsertag() && text.startsWith('@') ? text.mid(1) : text;
}

void NameField::edited() {
    // The timer still holds the previous text, so it has to go before anything new is scheduled.
    scheduledCheck_.cancel();
    showStatus({});
    if (isUsertag()) {
        // Comes before the tests below, so that they judge the text that the field really keeps.
        keepAtSign(*field_);
        hint_->setVisible(!hasOnlyUsertagCharacters(name()));
    }
    // A username equal to the suggestion is not checked, but a usertag is, even when it was
    // suggested. Blank names and tags with other characters are not worth a request.
    const bool isWorthChecking =
        !isBlank(name()) && (isUsertag() ? hasOnlyUsertagCharacters(name()) : name() != suggestion_);
    spinner_->setVisible(isWorthChecking);
    // The spinner already turns during the pause. The name is copied now, as the field can change
    // before the timer fires.
    if (isWorthChecking) scheduledCheck_ = after(*this, kTypingPause, [this, typed = name()] { check(typed); });
}

void NameField::check(const QString& name) {
    const auto show = [this](const QString& word) {
        spinner_->setVisible(false);
        showStatus(word);
    };
    api::checkIfTaken(*this, kind_, name, show, [this] { spinner_->setVisible(false); });
}

// The colours are looked up by the word as the server spells it, while the user sees it
// capitalised. An empty word clears the status and turns the field white again.
void NameField::showStatus(const QString& word) {
    status_->setText(creator::firstToUpper(word));
    // Undoes the shrinking for an earlier, longer word, which would otherwise carry over to this
    // one.
    status_->setScale(1);
    status_->shrinkToFit(kStatusWidth);

    const QMap<QString, QColor> colors{{"", kWhite}, {"available", kFree}, {"taken", kRefused}};
    // Any other word is shown as well, but leaves the colours as they were.
    if (!colors.contains(word)) return;
    status_->setColor(colors[word]);
    field_->setFillColor(colors[word]);
}

// Taken is shown beside the field, Profane by an alert and a red field, Empty by an alert alone.
// Other verdicts change nothing here.
void NameField::showRefusal(api::NameVerdict verdict) {
    if (verdict == api::NameVerdict::Taken) {
        spinner_->setVisible(false);
        showStatus("taken");
    } else if (verdict == api::NameVerdict::Profane) {
        reportProfanity(kind_);
        field_->setFillColor(kRefused);
    } else if (verdict == api::NameVerdict::Empty) {
        reportMissing(kind_);
    }
}

// Sets the text just when the sign is missing: "bob" becomes "@bob", and an emptied field becomes
// "@".
void keepAtSign(TextField& field) {
    if (!field.text().startsWith('@')) field.setText('@' + field.text());
}

}  // namespace tollundra::users
