// A labelled field for a username or a usertag, which finds out while the user types whether the name is free.
#pragma once

#include "framework/controls/text_field.h"
#include "users/names/api.h"

namespace tollundra::users {

// Its origin is its label's top-left corner. The status lies to the right of `width`.
class NameField : public Group {
public:
    // A usertag is suggested without the characters that it cannot have.
    NameField(NameKind kind, const QString& suggestion, double width);

    // A usertag comes without its "@".
    QString name() const;
    bool isEditing() const { return field_->isEditing(); }

    void showRefusal(api::NameVerdict verdict);

    // A username's editor opens on the next kHasFinishedTextfieldAnimation.
    Listeners<void()> onEditBegan;
    Listeners<void()> onEditEnded;

private:
    bool isUsertag() const { return kind_ == NameKind::Usertag; }
    TextFieldOptions fieldOptions(double width);
    void edited();
    void check(const QString& name);
    void showStatus(const QString& word);

    NameKind kind_;
    QString suggestion_;
    Ref<TextField> field_;
    Ref<Text> status_;
    Ref<DisplayObject> spinner_;
    Ref<Text> hint_;
    Handle scheduledCheck_;
};

// For every edit of a field that holds a usertag: puts the "@" back when the user has deleted it.
void keepAtSign(TextField& field);

}  // namespace tollundra::users
