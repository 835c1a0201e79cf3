// The panel in which the user picks whom to write to. Everyone in a group must follow everyone else, so each pick
// narrows the choice.
#pragma once

#include "messages/contact_picker.h"
#include "platform/native/hold.h"

namespace tollundra::messages {

class Composer : public ContactPicker {
public:
    Composer();

private:
    Contact::Availability availability(const Contact& contact) const override;
    bool isPicked(const Contact& contact) const override { return picks_.contains(contact.user.udid); }
    bool confirmRoomFor(const Contact& contact) const override;
    void choose(const Contact& contact) override;

    void pick(const QString& udid);
    void finish();

    Picks picks_;
    Hold waiting_;
};

}  // namespace tollundra::messages
