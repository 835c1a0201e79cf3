// What the register window and the usertag window share: the veil, the column of texts and fields, and their motion.
#pragma once

#include "core/transitions.h"
#include "users/names/choose_username.h"
#include "users/names/name_field.h"

namespace tollundra::users {

// A deriving constructor adds its fields, then calls present().
class NameWindow : public Group {
protected:
    explicit NameWindow(NameWindowOptions options);

    const NameWindowOptions& options() const { return options_; }

    NameField& addField(NameKind kind, const QString& suggestion);
    // Adds the submit button, centres the column and slides the window in.
    void present();
    // Puts a spinner in the submit button's place.
    void setBusy(bool busy);

    // Both remove the window in the end.
    void slideAway(Millis time);
    void fadeAway();

private:
    virtual void submit() = 0;
    // The cross was pressed.
    virtual void dismiss() = 0;

    void lift(double distance, Callback<void()> onLifted = {});
    void editEnded();

    NameWindowOptions options_;
    DisplayObject& veil_;
    Group& front_;
    std::vector<Ref<NameField>> fields_;
    Ref<DisplayObject> button_;
    Ref<Group> busyLook_;
    double restingY_ = 0;
    Transition lift_;
    Handle lowering_;
};

}  // namespace tollundra::users
