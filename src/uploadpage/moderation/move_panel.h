// The panel in which a moderator moves an upload to another category, platform and version.
#pragma once

#include "core/alerts/alerts.h"
#include "core/display/touch_blocker.h"
#include "framework/widgets/button.h"
#include "framework/widgets/table_view.h"
#include "uploadpage/moderation/api.h"

namespace tollundra::uploadpage {

// Removes itself when it has closed.
class MovePanel final : public Group {
public:
    // What `page` shows from the top of `list` down to `bottomY` shrinks into the panel as a still.
    MovePanel(DisplayObject& page, TableView& list, double bottomY, const UploadPageRecord& record);

private:
    // One for each entry of an UploadPlace.
    struct Slot {
        Ref<Button> button;
        Ref<Text> label;
    };

    void takeSnapshot(const DisplayObject& page);
    void drawCurrentPlace();
    void addControls();
    void comeIn();
    void close();

    QStringList choicesFor(size_t slot) const;
    void choose(size_t slot);
    void setRaised(bool raised);
    void showChoices();
    void move();
    void report(api::Move outcome);

    TableView& list_;
    double listPosition_;
    QRectF head_;
    const UploadPageRecord record_;
    const UploadRecord upload_;  // As it was when the panel opened.
    Group& panel_;
    Group& overlay_;
    Group& snapshot_;
    TouchBlocker blocker_;
    ProgressAlert progress_;

    std::array<Slot, std::tuple_size_v<UploadPlace>> slots_;
    UploadPlace chosen_;
    size_t chosenCount_ = 0;  // Each choice narrows the next, so they are made in order.
};

}  // namespace tollundra::uploadpage
