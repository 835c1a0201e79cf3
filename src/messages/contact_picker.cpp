/*
 * Fills a full-screen panel with a searchable table of contacts, while a subclass decides which of
 * them can be chosen and what choosing does. The constructor shows only a spinner; showContacts
 * replaces it with the table, which refresh and fill need, so they can run only afterwards. fill
 * rebuilds the rows from contacts_ and search_, whereas refresh redraws the rows that are there. A
 * Row keeps no state of its own about being picked: it asks the picker when drawn or touched, and
 * reports a selection through choose.
 */
#include "messages/contact_picker.h"

#include "core/alerts/alerts.h"
#include "core/app_info.h"
#include "core/display/spinner.h"
#include "framework/avatars/avatar.h"
#include "framework/controls/text_field.h"
#include "framework/toolbar.h"
#include "framework/widgets/button.h"
#include "platform/time/timers.h"

namespace tollundra::messages {
namespace {

constexpr double kMargin = 12;
constexpr double kRowHeight = 45;
constexpr double kSearchRowHeight = 60;
constexpr double kTextLeft = 62;
constexpr QColor kParticipatingGreen{23, 162, 0};

double cardWidth() { return screenWidth() - 2 * kMargin; }

// The rows together look like one card.
QString skinOfRow(size_t index, size_t count) {
    // Three rows get listrow1, listrow2 and listrow3, while a lone row gets listrow4. The count is
    // that of the rows shown, so a search can change a contact's skin.
    if (count == 1) return "listrow4";
    if (index == 0) return "listrow1";
    return index + 1 == count ? "listrow3" : "listrow2";
}

}  // namespace

QString participantLimitTitle() { return QString("Max %1 users").arg(appInfo().pm_amount_limit); }

bool confirmRoomBeside(qsizetype others) {
    const int limit = appInfo().pm_amount_limit;
    // The limit includes the user. With a limit of 10, 8 others make 9 people and leave room for
    // one more, while 9 others fill the conversation.
    if (others < limit - 1) return true;
    creator::showAlert(participantLimitTitle(),
                       QString("Maximum users of %1 reached. Try de-selecting a user to PM with another.").arg(limit));
    return false;
}

class ContactPicker::Row : public TableRow {
public:
    Row(ContactPicker& picker, Contact contact, QString skin)
        : TableRow(clearRow(kRowHeight)), picker_(picker), contact_(std::move(contact)), skin_(std::move(skin)) {}

private:
    void render(RowView& view) override {
        // The highlight lies over the plain skin and under the details, so lighting the row takes
        // no more than showing it and changing the nickname's color.
        addSkin(view, "-slice");
        highlight_ = addSkin(view, "-over-slice");
        auto& details = view.add<Group>();
        details.add<RoundAvatar>(At::centerLeft(20, kRowHeight / 2), contact_.user.avatar, 4);
        nickname_ =
            details.add<Text>(At::centerLeft(kTextLeft, kRowHeight / 2), contact_.user.nickname, Font::light(14));
        if (!contact_.hasMessaging) {
            addNote(details, "This user has not updated Tollundra Pro to a version enabling 5.0.0 private messages.",
                    11);
        } else if (isParticipating()) {
            addNote(details, "This user is already participating in the PM session.", 6);
        }
        // Only No dims the row. A participating contact keeps its full strength but still cannot
        // be chosen, since onEvent demands Yes.
        if (picker_.availability(contact_) == Contact::Availability::No) details.setAlpha(0.4);
        light(picker_.isPicked(contact_));
    }

    void onEvent(RowEvent event) override {
        // Comes before the check of availability, so a lack of room is reported even on a row that
        // could not be chosen anyway.
        if (!picker_.confirmRoomFor(contact_)) return;
        if (!contact_.hasMessaging || picker_.availability(contact_) != Contact::Availability::Yes) return;
        light(event == RowEvent::Press || isSelection(event) || picker_.isPicked(contact_));
        if (!isSelection(event)) return;
        // The picked state is read when the timer runs, after choose below, so the row settles on
        // the outcome of the choice.
        after(*view(), 80ms, [this] { light(picker_.isPicked(contact_)); });
        picker_.choose(contact_);
    }

    Group& addSkin(RowView& view, const QString& suffix) const {
        return view.add<SlicedImage>(At::topLeft(kMargin, 0), SliceSheet{skin_ + suffix, 3, 6, kRowHeight}, cardWidth(),
                                     kRowHeight);
    }

    void addNote(Group& details, const QString& note, double lift) const {
        // Raising the nickname makes room for the note, which hangs from its bottom edge. The
        // longer note comes with the larger lift, 11 against 6.
        nickname_->moveBy(0, -lift);
        details.add<Text>(At::topLeft(kTextLeft, nickname_->bottom()), note, Font::light(9),
                          isParticipating() ? kParticipatingGreen : black(200), TextBox{.width = 240});
    }

    void light(bool lit) const {
        highlight_->setVisible(lit);
        const QColor plain = isParticipating() ? kParticipatingGreen : kBlack;
        nickname_->setColor(lit ? kWhite : plain);
    }

    bool isParticipating() const { return contact_.available == Contact::Availability::Participating; }

    // The picker must outlive its rows, which ask it at each draw and touch.
    ContactPicker& picker_;
    Contact contact_;
    QString skin_;
    Ref<Group> highlight_;
    Ref<Text> nickname_;
};

ContactPicker::ContactPicker(const QString& title, const QString& reminder) {
    const double middle = screenWidth() / 2;
    content().add<Image>(At::topLeft(0, 0), "pm-followers-bg.png", screenWidth(), screenHeight());
    content().add<Button>(At::topLeft(10, 25), "cancel", 52, 30, *this, [this] { close(); });
    content().add<Text>(At::topCenter(middle, 23), title, Font::bold(15), white(230));
    content().add<Text>(At::topCenter(middle, 41), reminder, Font::light(8), white(230),
                        TextBox{.width = 180, .align = Align::Center});

    loading_ = content().add<Group>();
    creator::makeSprite(*loading_, middle, 112);
    loading_->add<Text>(At::topCenter(middle, 130), "Fetching mutual followers", Font::light(12));
}

void ContactPicker::showContacts(std::vector<Contact> contacts) {
    contacts_ = std::move(contacts);
    dispose(loading_);
    table_ = content().add<TableView>(TableViewOptions{
        .top = Toolbar::kHeight, .bgColor = kTransparent, .clipped = true, .bottomPadding = kMargin, .noLines = true});
    fill();
}

void ContactPicker::refresh() {
    for (Row* row : table_->rowsOf<Row>()) {
        // A row without a view needs nothing, since its next render asks the picker anew.
        if (row->view()) row->redraw();
    }
}

void ContactPicker::fill() {
    // The filter works on a copy, so a later search starts from all contacts again. An empty
    // search keeps everyone.
    std::vector<Contact> shown = contacts_;
    std::erase_if(shown, [&](const Contact& one) { return !one.user.nickname.contains(search_, Qt::CaseInsensitive); });

    const TableView::Batch batch(*table_);
    table_->deleteAllRows();
    table_->insertRow({.height = kSearchRowHeight, .rowColor = kTransparent, .dontRenderOnTouch = true},
                      {*this, [this](RowView& view) { drawSearchField(view); }});
    for (size_t index = 0; index < shown.size(); ++index) {
        table_->insertRow<Row>(*this, shown[index], skinOfRow(index, shown.size()));
    }
    // This looks at all contacts, not at those shown: a search without a match leaves the search
    // field alone in the table.
    if (contacts_.empty()) {
        table_->insertRow<EmptyRow>(
            Notice{.text = "You can write to users who follow you and whom you follow back.", .font = Font::light(13)});
    }
}

void ContactPicker::drawSearchField(RowView& view) {
    const auto search = [this](const TextFieldEvent& event) {
        if (!event.submitted()) return;
        // Stored first, since fill filters by it and the rebuilt field shows it again.
        search_ = event.text;
        fill();
    };
    view.add<TextField>(At::centerLeft(kMargin, kSearchRowHeight / 2),
                        TextFieldOptions{.id = "mutualSearchField",
                                         .background = SliceSheet{"mutual-search-slice", 9, 6, 6},
                                         .width = cardWidth(),
                                         .height = 35,
                                         .insets = {.leftPadding = 28, .fakeLabelTopPadding = 5.5},
                                         .font = Font::light(14),
                                         .defaultColor = gray(125),
                                         .defaultLabel = search_,
                                         .initialLabel = "Search user",
                                         .initialColor = gray(195),
                                         .initialFont = Font::Face::LightItalic,
                                         .displayInitialLabel = search_.isEmpty(),
                                         .onFinished = {*this, search}});
    // The icon spans 22 to 40, and the field's left padding of 28 starts its text at 12 + 28 = 40,
    // just past the icon.
    view.add<Image>(At::centerLeft(kMargin + 10, kSearchRowHeight / 2), "search-magnifyer-gray.png", 18, 18);
}

}  // namespace tollundra::messages
