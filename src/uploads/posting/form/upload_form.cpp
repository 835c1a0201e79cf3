/*
 * Lays out the upload fields from top to bottom and ties them to a draft, a seed check and a
 * counter. An edit or choice is written to `draft_` and saved at once. Choices, and the end of
 * editing any field but the description, also run the seed check, whose state comes back through
 * `showCheck`. `showDraft` goes the other way and fills the controls from the draft, both at the
 * start and after `startAfresh`. Port and world types exist only for targets that need them, so
 * their references are tested before use.
 */
#include "uploads/posting/form/upload_form.h"

#include "core/alerts/alerts.h"
#include "core/display/spinner.h"
#include "core/globals.h"
#include "core/text/cuts.h"
#include "core/transitions.h"
#include "framework/toolbar.h"
#include "protocol/upload_form.h"
#include "uploads/posting/form/world_type_strip.h"
#include "uploads/posting/wording.h"
#include "uploads/version_list.h"

namespace tollundra::uploads {
namespace {

constexpr double kMargin = 12;
constexpr double kHeadingHeight = 20;
constexpr double kGap = 6;
constexpr Font kHeadingFont = Font::bold(14);
constexpr QSizeF kListSize(90, 74);

// The one-line fields.
constexpr double kLineLeft = 72;
constexpr double kLineHeight = 24;
constexpr double kTitleTop = 66;

// How far below the toolbar's place a field lies while it is edited.
constexpr double kEditingDepth = 150;

constexpr QColor kBadNews{255, 50, 50};
constexpr QColor kGoodNews{50, 255, 50};

// The list stands at the right margin, and the one-line fields end before it. On a screen 320 wide
// it starts at 320 - 12 - 90 = 218, which leaves a field 218 - 6 - 72 = 140 wide.
double listLeft() { return screenWidth() - kMargin - kListSize.width(); }

// On a dark plate, without which red is lost on most backgrounds.
void drawVerdict(Group& parent, const QString& verdict, QColor color) {
    constexpr double kPadding = 5;
    const auto& text = parent.add<Text>(At::centerRight(-kPadding, 0), verdict, Font::light(11), color);
    // The plate takes its width from the text, so it is added second and then sent behind it.
    parent.add<RoundedRect>(At::centerRight(0, 0), text.width() + 2 * kPadding, 15, 4, black(200)).toBack();
}

void fill(TextField& field, const QString& text) { text.isEmpty() ? field.clear() : field.setText(text); }

}  // namespace

// The order of the calls matters. The version list sets `foot_`, then port, world types and
// description each move it down, and the later ones start from it. `showDraft` comes last because
// it uses the controls made before it. Target and page are kept by reference and must outlive the
// form.
UploadForm::UploadForm(const UploadTarget& target, UploadDraft draft, Group& page)
    : target_(target), page_(page), draft_(std::move(draft)) {
    const Wording words = wordingOf(target.category);
    addVersionList();
    addByline();
    addTitle(words.titleLabel, words.titlePlaceholder);
    if (target.isServer()) addPort();
    if (!target.worldTypes.empty()) addWorldTypes();
    addDescription(words.descriptionLabel, words.descriptionPlaceholder);
    showDraft();
}

void UploadForm::addVersionList() {
    add<Text>(At::topLeft(listLeft() + 2, 0), target_.isSeed() ? "Version" : "Section", kHeadingFont);
    std::vector<VersionList::Choice> choices;
    // The number goes up for entries without a label too, so it stays the entry's place in
    // `target_.entries`. If the second of three entries has no label, the choices are numbered 1
    // and 3.
    for (int number = 1; const VersionEntry& entry : target_.entries) {
        if (entry.label) choices.push_back({number, *entry.label});
        ++number;
    }
    const auto choose = [this](int number) {
        draft_.version = number;
        saveDraft();
        runSeedCheck();
    };
    versions_ =
        add<VersionList>(QRectF({listLeft(), kHeadingHeight}, kListSize), choices, Callback<void(int)>(*this, choose));
    foot_ = versions_->frame().bottom();
}

void UploadForm::addByline() {
    add<Text>(At::topLeft(kMargin, 0), "By:", kHeadingFont);
    add<Text>(At::centerLeft(kMargin, kHeadingHeight + 12), cutToCharacters(globals().nickname, 15, "..."),
              Font::light(21), gray(245))
        .shrinkToFit(listLeft() - kMargin - kGap);
}

void UploadForm::addTitle(const QString& label, const QString& placeholder) {
    title_ = addLine(label, kTitleTop, {.id = "uploadSeedTextfield", .initialLabel = placeholder}, &UploadDraft::title);

    checkResult_ = add<Group>();
    checkResult_->moveTo(listLeft() - kGap, kTitleTop - 9);
    seedCheck_.onChanged.add(*this, [this](SeedCheck::State state) { showCheck(state); });
}

void UploadForm::addPort() {
    const double top = kTitleTop + kLineHeight + kGap;
    port_ = addLine("Port:", top, {.id = "uploadPortTextfield"}, &UploadDraft::port);
    // The port row lies under the title, from 66 + 24 + 6 = 96 to 120, which is lower than the
    // version list with its foot at 20 + 74 = 94.
    foot_ = top + kLineHeight;
}

void UploadForm::addWorldTypes() {
    add<Text>(At::topLeft(kMargin, foot_ + kGap), "World type:", kHeadingFont);
    const auto choose = [this](int number) {
        draft_.worldType = number;
        saveDraft();
        runSeedCheck();
    };
    worldTypes_ = add<WorldTypeStrip>(foot_ + kGap + kHeadingHeight, target_, Callback<void(int)>(*this, choose));
    foot_ = worldTypes_->frame().bottom();
}

void UploadForm::addDescription(const QString& label, const QString& placeholder) {
    const Text& heading = add<Text>(At::topLeft(kMargin, foot_ + kGap), label, kHeadingFont);
    // Stays empty until `showDraft` counts the text, since the description box doesn't exist yet.
    counter_ = add<Text>(At::centerRight(screenWidth() - kMargin, heading.centerY()), QString(), Font::bold(12));

    const double top = foot_ + kGap + kHeadingHeight;
    const double height = std::floor(80 * globals().scaleFrom320);
    description_ = addField({kMargin, top},
                            {.id = "uploadDescriptionField",
                             .boxType = BoxType::TextBox,
                             .width = screenWidth() - 2 * kMargin,
                             .height = height,
                             .insets = {.topPadding = 3, .textAdditionalWidth = -4, .textAdditionalHeight = -4},
                             .font = Font::light(14),
                             .initialLabel = placeholder,
                             .maxLength = upload_form::kMostDescriptionBytes},
                            &UploadDraft::description);
    foot_ = top + height;
}

TextField& UploadForm::addLine(const QString& label, double top, TextFieldOptions options,
                               QString UploadDraft::*stored) {
    add<Text>(At::centerLeft(kMargin, top + kLineHeight / 2), label, kHeadingFont).shrinkToFit(kLineLeft - kMargin - 3);
    options.width = listLeft() - kGap - kLineLeft;
    options.height = kLineHeight;
    options.insets.topPadding = 1;
    options.font = Font::light(13);
    return addField({kLineLeft, top}, std::move(options), stored);
}

TextField& UploadForm::addField(QPointF topLeft, TextFieldOptions options, QString UploadDraft::*stored) {
    options.background = SliceSheet{.filename = "uploadfield-slice", .width = 6, .height = 6};
    options.defaultColor = kWhite;
    options.initialColor = white(190);
    options.hasPreEditAnimation = true;
    options.onInitiated = {*this, [this](const TextFieldEvent& event) { makeRoomFor(*event.field); }};
    // `stored` names the draft member that belongs to this field, so one handler serves title,
    // port and description.
    options.onEdited = {*this, [this, stored](const TextFieldEvent& event) {
                            draft_.*stored = event.text;
                            saveDraft();
                            showCharactersLeft();
                        }};
    options.onFinished = {*this, [this, stored](const TextFieldEvent&) {
                              transitions::to(page_, {.time = 200ms, .ease = Ease::OutQuad, .y = 0}, BlockTouch::Yes);
                              showCharactersLeft();
                              // The description plays no part in the check, so editing it leaves
                              // the verdict standing. The others ask when editing ends, not at
                              // each keystroke.
                              if (stored != &UploadDraft::description) runSeedCheck();
                          }};
    auto& field = add<TextField>(std::move(options));
    field.moveTo(topLeft.x(), topLeft.y());
    return field;
}

// Every keystroke saves, so one alert stands for a run of failures.
void UploadForm::saveDraft() {
    const bool isSaved = draft_.save(target_);
    if (!isSaved && !hasReportedUnsavedDraft_) {
        creator::showAlert("Oops!",
                           "Your upload draft could not be saved. The device may be out of space. What you have "
                           "entered stays here until you close the window.");
    }
    // A save that succeeds clears the flag, so a later failure shows the alert again.
    hasReportedUnsavedDraft_ = !isSaved;
}

void UploadForm::makeRoomFor(const TextField& field) {
    // Measured within the page, so the depth stays the same when the page has already moved up for
    // another field. A field 200 below the toolbar moves the page to 150 - 200 = -50. One at 100
    // would give 50, which is cut to 0, so the page never moves down.
    const double depth = page_.fromScreen(field.toScreen({})).y() - Toolbar::kHeight;
    transitions::to(page_, {.time = 220ms, .ease = Ease::OutQuad, .y = std::min(0.0, kEditingDepth - depth)},
                    BlockTouch::Yes, {*this, [] { creator::dispatchEvent(kHasFinishedTextfieldAnimation); }});
}

// Texts come from the fields and the entry from the draft. The world type comes from the strip,
// because the strip may show the target's default while the draft still holds 0.
FilledForm UploadForm::filled() const {
    FilledForm form{.title = title_->text(), .description = description_->text()};
    if (port_) form.port = port_->text();
    // Numbers count from 1, so 1 is the entry at index 0, and 0 leaves the entry empty, which
    // keeps the seed check from running.
    if (draft_.version != 0) form.entry = target_.entries[draft_.version - 1];
    if (worldTypes_ && worldTypes_->selected() != 0)
        form.worldType = target_.worldTypes[worldTypes_->selected() - 1].type;
    return form;
}

void UploadForm::startAfresh() {
    UploadDraft::discard(target_);
    draft_ = UploadDraft::blank(target_);
    // Drops a check still under way and, through `showCheck`, wipes the verdict on the old title.
    seedCheck_.forget();
    showDraft();
}

void UploadForm::showDraft() {
    fill(*title_, draft_.title);
    fill(*description_, draft_.description);
    if (port_) port_->setText(draft_.port);
    versions_->select(draft_.version);
    // The default is only shown, not written into the draft.
    if (worldTypes_) worldTypes_->select(draft_.worldType != 0 ? draft_.worldType : target_.defaultWorldType());
    showCharactersLeft();
}

void UploadForm::showCheck(SeedCheck::State state) {
    using enum SeedCheck::State;
    Group& result = *checkResult_;
    // Clears the previous state's picture or plate first, so two never overlap and Unchecked
    // leaves the place blank.
    result.removeChildren();
    switch (state) {
        case Unchecked: break;
        case Checking:
        case Failed: creator::makeSprite(result, -7, 0, {.scale = 0.5}); break;
        case Exists: drawVerdict(result, "Exists", kBadNews); break;
        case Down: drawVerdict(result, "Server is not online or does not exist", kBadNews); break;
        case Available: drawVerdict(result, "Available", kGoodNews); break;
    }
}

void UploadForm::showCharactersLeft() {
    // The limit is in bytes, so a character that takes several lowers the count by more than one.
    // A text over the limit gives a negative number, which is drawn in a reddish colour.
    const qsizetype left = upload_form::kMostDescriptionBytes - byteCount(description_->text());
    counter_->setText("Characters: " + QString::number(left));
    counter_->setColor(left < 0 ? QColor(240, 167, 167) : kWhite);
}

}  // namespace tollundra::uploads
