/*
 * Shows the progress of an upload over a dark layer that swallows touches. The constructor lays
 * out the texts and an almost empty bar, and setProgress() then updates label, percentage and bar
 * together.
 */
#include "uploads/posting/sending/progress_overlay.h"

#include "core/display/touch_blocker.h"
#include "platform/time/timers.h"
#include "platform/time/tween.h"

namespace tollundra::uploads {

ProgressOverlay::ProgressOverlay(const QString& noun) {
    creator::newImage(*this, black(220)).swallowTouches();

    const QPointF middle = screenRect().center();
    const auto& text = add<Text>(At::bottomCenter(middle.x(), middle.y() - 8),
                                 "Please wait while the " + noun + " is being uploaded.\nDon't exit the app.",
                                 Font::light(13), kWhite, TextBox{.width = screenWidth() - 20, .align = Align::Center});
    // Placed from the top of the text below it, so it moves up if that text wraps into more lines.
    add<Text>(At::bottomCenter(middle.x(), text.top() - 8), "Uploading", Font::light(15));

    const QRectF bar(70, middle.y() + 24, screenWidth() - 140, 10);
    label_ = add<Text>(At::bottomLeft(bar.left(), bar.top() - 3), "Posting upload", Font::light(10));
    add<Rect>(bar, gray(190));
    // As wide as the whole bar, so that its x scale equals the share that is done.
    fill_ = add<Rect>(At::topLeft(bar.left(), bar.top()), bar, QColor(45, 165, 3));
    fill_->setScale(0.001, 1);
    percentage_ = add<Text>(At::topCenter(middle.x(), bar.bottom() + 4), "0%", Font::light(10));

    everyFrame(*this, [this] {
        // Moves only when another child of the same parent has come to lie above it.
        if (parent()->children().back().get() != this) toFront();
    });
}

void ProgressOverlay::setProgress(const QString& label, int stepsDone, int steps) {
    label_->setText(label);
    // Whole-number division cuts down: 2 of 3 steps show 66%. `steps` must not be 0.
    percentage_->setText(QString::number(100 * stepsDone / steps) + '%');
    // The previous growth is stopped, or two tweens would set the same scale.
    growth_.cancel();
    growth_ =
        tweenTo(*fill_, {.time = 200ms, .ease = Ease::InOutQuad, .xScale = static_cast<double>(stepsDone) / steps});
}

}  // namespace tollundra::uploads
