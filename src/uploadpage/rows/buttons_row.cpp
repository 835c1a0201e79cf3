/*
 * Lays out the page's action buttons and handles the favourite and report taps itself, while the
 * others go to onComment or to helpers of the page. The favourite control has three states held in
 * isFavorited_, and setFavoriteState() redraws the row for each change. A toggle passes through
 * the waiting state until the request answers, then updates the count in the info row. Videos get
 * a channel button in place of the favourite and have no share button.
 */
#include "uploadpage/rows/buttons_row.h"

#include "core/alerts/alerts.h"
#include "core/alerts/prompts.h"
#include "core/display/spinner.h"
#include "framework/widgets/button.h"
#include "uploadpage/reports/report_form.h"
#include "uploadpage/rows/info_row.h"
#include "uploadpage/sharing.h"
#include "uploadpage/upload_page.h"
#include "uploadpage/video_pages.h"
#include "uploads/api.h"
#include "uploads/sections.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kHeight = 30;
constexpr double kMargin = 6;
constexpr double kGap = 2;
constexpr double kCommentWidth = 78;
constexpr double kFavoriteWidth = 79;
constexpr double kIconWidth = 34;
// Comes to 101: the favourite control starts at 86, and the heart is centred 15 into it. The
// spinner and the bursting heart share this spot.
constexpr double kHeartX = kMargin + kCommentWidth + kGap + 15;

QString commentImages(const QString& category) {
    if (category == uploads::category::kForum) return "replybigbtn";
    return category == uploads::category::kServers ? "discussbtn" : "commentbtn";
}

At beside(const DisplayObject& previous) { return At::topLeft(previous.right() + kGap, 0); }

DisplayObject& addButton(RowView& view, At at, const QString& images, double width, std::function<void()> action) {
    return view.add<Button>(at, images, width, kHeight, view, std::move(action), kInList);
}

}  // namespace

ButtonsRow::ButtonsRow(UploadPage& page) : PageRow(page, kHeight, kWhite, true) {}

void ButtonsRow::setFavoriteState(std::optional<bool> isFavorited) {
    isFavorited_ = isFavorited;
    redraw();
}

void ButtonsRow::render(RowView& view) {
    passTouchesToList(view.background());
    const auto& comment = addButton(view, At::topLeft(kMargin, 0), commentImages(page().upload().category),
                                    kCommentWidth, [this] { onComment(); });
    // Both branches return the object that was placed, so the copy button lines up after whichever
    // it is.
    const auto& second =
        page().isVideo() ? addButton(view, beside(comment), "visitchannelbtn", 82, [this] { showChannelPage(page()); })
                         : addFavoriteControl(view, beside(comment));
    addButton(view, beside(second), "copyurlbtn", 85, [this] { copyLink(page()); });

    const auto& flag =
        addButton(view, At::topRight(width() - kMargin, 0), "reportbtn", kIconWidth, [this] { report(); });
    if (page().isVideo()) return;
    // Share reaches 3 into the report button: on a row 320 wide that one starts at 280, and share
    // covers 249 to 283.
    const QRectF share(flag.left() + 3 - kIconWidth, 0, kIconWidth, kHeight);
    addButton(view, At::topLeft(share.left(), 0), "sharebtn", kIconWidth,
              [this, &view, share] { shareUpload(page(), view.screenTransform().mapRect(share)); });
}

DisplayObject& ButtonsRow::addFavoriteControl(RowView& view, At at) {
    if (isFavorited_) {
        const QString images = *isFavorited_ ? "favoritebtn" : "favorite-graybtn";
        return addButton(view, at, images, kFavoriteWidth, [this] { toggleFavorite(); });
    }
    // A plain image and no button, so the state cannot be toggled again while a request is under
    // way.
    auto& waiting = view.add<Image>(at, "favorite-loadingbtn.png", kFavoriteWidth, kHeight);
    creator::makeSprite(view, kHeartX, kHeight / 2, {.scale = 0.5, .dark = true});
    return waiting;
}

// The earlier state is kept aside before the row switches to waiting, so that a failure can
// restore it. On success the request reports the new state, and the count follows by one: 7
// becomes 8 or 6.
void ButtonsRow::toggleFavorite() {
    if (!creator::isGameCenter()) return;
    const std::optional<bool> before = isFavorited_;
    setFavoriteState(std::nullopt);
    const auto note = [this](bool isFavorited) {
        page().upload().favorited += isFavorited ? 1 : -1;
        page().state().removePageTable = true;
        page().rows().uploadInfoRow->updateValues();
        setFavoriteState(isFavorited);
        // The heart comes after the redraw, so it is added to the freshly drawn row.
        if (isFavorited) burstHeart();
    };
    // The request layer has shown the failure; the button may be tried again.
    uploads::api::addFav(*this, page().record().id, note, [this, before] { setFavoriteState(before); });
}

// While the row sticks under the toolbar, the table's fixed view is the one that gets the heart.
// With neither that nor a view of its own, the row skips the effect.
void ButtonsRow::burstHeart() const {
    RowView* shown = table().fixedCategory() ? table().fixedCategory() : view();
    if (!shown) return;
    auto& heart = shown->add<Image>(At::center(kHeartX, kHeight / 2 + 0.5), "heart-small.png", 11, 11);
    tweenTo(heart, {.time = 200ms, .alpha = 0, .xScale = 2.5, .yScale = 2.5}, {heart, [&heart] { heart.remove(); }});
}

void ButtonsRow::report() const {
    if (!creator::isGameCenter()) return;
    // Videos are turned away before the status is looked at. Pending uploads get their alert here,
    // ahead of the similar check in openReportForm().
    if (page().isVideo()) {
        creator::showAlert(" ", "Can not report videos.");
    } else if (page().upload().status == UploadStatus::Pending) {
        creator::showAlert(" ", "Can not report pending uploads.");
    } else {
        openReportForm(page(), {ReportedObject::Kind::Upload, page().upload().id}, page().upload().user);
    }
}

}  // namespace tollundra::uploadpage
