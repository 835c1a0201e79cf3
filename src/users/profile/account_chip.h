// One linked game account on a profile: its icon and its name, short or in full.
#pragma once

#include "platform/display/group.h"

namespace tollundra::users {

// Its origin is its top-left corner. It shows a spinner until it is given its name.
class AccountChip : public Group {
public:
    static constexpr double kHeight = 18;

    // `kind` is the server's word for the account, and names its icon.
    explicit AccountChip(QString kind);

    const QString& kind() const { return kind_; }
    // Empty for an account that is not linked.
    const QString& name() const { return name_; }
    void setName(const QString& name);

    bool isExpanded() const { return isExpanded_; }
    void expand();
    void collapse();
    // It goes when the chip collapses.
    void addReportButton(Callback<void()> onRelease);

    // What is seen of the chip, without the report button.
    Group& face() const { return face_; }

private:
    void drawName();
    void drawGround(double width);

    QString kind_;
    QString name_;
    bool isExpanded_ = false;
    Group& face_;
    Ref<DisplayObject> reportButton_;
};

}  // namespace tollundra::users
