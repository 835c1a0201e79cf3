// Asks the server, while the form is being filled in, whether a seed or game server has been uploaded already.
#pragma once

#include "core/records/upload_record.h"
#include "platform/listeners.h"
#include "uploads/posting/form/filled_form.h"

namespace tollundra::uploads {

class SeedCheck {
public:
    enum class State { Unchecked, Checking, Failed, Exists, Down, Available };

    State state() const { return state_; }
    // Whether the last check asked about what the form now holds. A verdict on another title says nothing.
    bool judged(const FilledForm& form) const;
    // The uploads found, while the state is Exists.
    const ListPage& duplicates() const { return duplicates_; }

    // Takes the place of any check before it. Does nothing while the form lacks what the server must know.
    void run(const UploadTarget& target, const FilledForm& form);
    void forget();

    Listeners<void(State)> onChanged;

private:
    void enter(State state);

    State state_ = State::Unchecked;
    std::optional<FilledForm> asked_;
    ListPage duplicates_;
    Lifetime newestCheck_;
};

}  // namespace tollundra::uploads
