/*
 * Draws three buttons that export the skin the viewer has slid to. A release first checks that the
 * pictures have loaded and that the slide in view is a skin. Only then does it report the use,
 * save the file or open the web page, and play the ripple. take() picks the slide without a test
 * of its own, so it must follow checkSkinInView().
 */
#include "uploadpage/rows/skins_row.h"

#include <cmath>

#include "core/alerts/alerts.h"
#include "framework/web_overlay.h"
#include "platform/device/build_settings.h"
#include "platform/device/photo_library.h"
#include "platform/display/image.h"
#include "protocol/escaping.h"
#include "protocol/pictures.h"
#include "uploadpage/rows/images_row.h"
#include "uploadpage/rows/info_row.h"
#include "uploadpage/upload_page.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kButtonHeight = 30;

bool isSkin(const SlideImage& slide) { return isSkinSize(pictureSize(slide.fpath).value_or(QSize())); }

// The advice is joined on as it is, so it has to bring its own leading space. It is shown only
// after a successful save.
void save(const File& skin, const QString& advice = {}) {
    if (photoLibrary().save(skin)) {
        creator::showAlert("Saved!", "The skin has been saved to your photos." + advice);
    } else {
        creator::showAlert("Oops!", "The skin could not be saved.");
    }
}

// The circle's radius is half the button's diagonal, about 60 for 116 by 30, so that it reaches
// the corners; the mask trims it to the button's shape. It grows for 200 ms, fades for 160 ms, and
// then the layer is removed together with the circle.
void ripple(Button& button, const QString& mask) {
    const QRectF area = button.rest().bounds();
    auto& layer = button.add<Group>();
    layer.setMask(Mask::load(File::asset(mask), 0.5), area.center());
    auto& circle = layer.add<Circle>(area.center().x(), area.center().y(), std::hypot(area.width(), area.height()) / 2,
                                     QColor(0, 255, 0, 125));
    const auto fade = [&layer, &circle] {
        transitions::to(circle, {.time = 160ms, .alpha = 0}, BlockTouch::Yes, {layer, [&layer] { layer.remove(); }});
    };
    transitions::from(circle, {.time = 200ms, .ease = Ease::InSine, .xScale = 0.01, .yScale = 0.01}, BlockTouch::Yes,
                      {layer, fade});
}

}  // namespace

SkinsRow::SkinsRow(UploadPage& page) : PageRow(page, 45, kWhite) {}

void SkinsRow::render(RowView& view) {
    passTouchesToList(view.background());
    auto& line = view.add<Group>();
    addButton(line, Use::PocketEdition, "skinoptions_exportpebtn", 116);
    addButton(line, Use::Pc, "skinoptions_exportpcbtn", 116);
    addButton(line, Use::Save, "skinoptions_savebtn", 82);
    // Placed last, because the group has its full width only once all the buttons are in it.
    line.place(At::center(width() / 2, height() / 2));
}

// Each button starts at the line's present right end, so the order of the calls is the order on
// the screen.
void SkinsRow::addButton(Group& line, Use use, const QString& images, double width) {
    auto& button = line.add<Button>(
        At::topLeft(line.width(), 0),
        ButtonOptions{.images = images, .width = width, .height = kButtonHeight, .handOver = HandOver::beyond(0.5)});
    button.setOnRelease({button, [this, use, &button, images] {
                             if (!checkSkinInView()) return;
                             take(use);
                             ripple(button, images + "-mask.png");
                         }});
}

bool SkinsRow::checkSkinInView() const {
    const std::vector<SlideImage>& slides = *page().pictures().slides();
    if (!page().pictures().areInAtFullSize()) {
        creator::showAlert("Fetching skin image", "Please wait while app is fetching the skin images to export.");
    } else if (std::ranges::none_of(slides, isSkin)) {
        // This test also catches an empty list, so the at() in the next one is not reached without
        // slides.
        creator::showAlert("No skin file detected",
                           "The user hasn't uploaded a skin image file that could be detected as a skin.");
    } else if (!isSkin(slides.at(page().rows().imagesRow->imageInView()))) {
        creator::showAlert("", "Please slide to the skin image file to export/save and try again.");
    } else {
        return true;
    }
    return false;
}

void SkinsRow::take(Use use) {
    // The export does not wait for this answer. The counter on the page goes up only if the server
    // counted the use.
    api::exportedSkin(*this, page().record().id, [this](bool wasCounted) {
        if (!wasCounted) return;
        ++page().upload().skinApplied;
        page().rows().uploadInfoRow->updateValues();
    });

    const int slide = page().rows().imagesRow->imageInView();
    const File& skin = page().pictures().slides()->at(slide).fpath;
    switch (use) {
        case Use::Save: return save(skin);
        case Use::PocketEdition:
            return save(skin,
                        " To use the skin in Pocket Edition v0.11+, launch Minecraft, tap settings and select 'Browse' "
                        "and then choose the skin from your camera roll.");
        case Use::Pc:
            // Unescaping first keeps an address that is already escaped from being escaped twice:
            // %20 stays %20 and does not become %2520. Escaping then makes the whole address a
            // single query value.
            const QString address = urlEscape(urlUnescape(page().pictures().addressOf(slide)));
            return showWebOverlay("Apply skin", buildSettings().gameSiteRoot + "profile/skin/remote?url=" + address,
                                  OverlayEntrance::fromBottom(200ms));
    }
}

}  // namespace tollundra::uploadpage
