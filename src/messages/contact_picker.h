// A panel over the whole screen in which the user chooses among their mutual followers.
#pragma once

#include "framework/modal_panel.h"
#include "messages/conversations_api.h"

namespace tollundra::messages {

// Whether a conversation of the user and this many others has room for one more. If not, an alert says so.
bool confirmRoomBeside(qsizetype others);
QString participantLimitTitle();

class ContactPicker : public ModalPanel {
protected:
    // Shows that it is fetching, until it is given the contacts.
    ContactPicker(const QString& title, const QString& reminder);

    void showContacts(std::vector<Contact> contacts);
    // Gives every row the look that the functions below now ask for.
    void refresh();

    virtual Contact::Availability availability(const Contact& contact) const { return contact.available; }
    virtual bool isPicked(const Contact& /*contact*/) const { return false; }
    // Asked at every touch of a row.
    virtual bool confirmRoomFor(const Contact& contact) const = 0;
    // An available contact's row has been chosen.
    virtual void choose(const Contact& contact) = 0;

private:
    class Row;

    void drawSearchField(RowView& view);
    void fill();

    std::vector<Contact> contacts_;
    QString search_;
    Ref<Group> loading_;
    Ref<TableView> table_;
};

}  // namespace tollundra::messages
