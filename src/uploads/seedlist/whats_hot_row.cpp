/*
 * Draws one upload as a slideshow with a strip of text on top and a caption below. The constructor
 * clears the temporary pictures of earlier rows and names the new ones, which the slideshow then
 * uses. render() adds the pictures first and the caption last, so that each layer lies over those
 * before it. It keeps the pictures and the strip in members, because stretch() moves both as the
 * table scrolls.
 */
#include "uploads/seedlist/whats_hot_row.h"

#include "core/network/resized_picture.h"
#include "core/records/upload_images.h"
#include "framework/widgets/follow_scrolling.h"
#include "platform/display/text.h"
#include "uploads/rows/caption_shade.h"
#include "uploads/rows/counters.h"
#include "uploads/rows/title_cut.h"

namespace tollundra::uploads {
namespace {

constexpr char kFilePrefix[] = "upotd-";
constexpr double kMargin = 6;
constexpr double kStripHeight = 16;
constexpr double kShadeHeight = 40;
constexpr QColor kStripTextColor{0, 26, 42};

// Rounded up to whole units: a scale of 1.17 gives 210.6, so the area is 211 high and the row
// 211.5.
QSizeF pictureArea() { return {screenWidth(), std::ceil(180 * globals().scaleFrom320)}; }

RowOptions rowOptions() {
    RowOptions row = clearRow(pictureArea().height() + 0.5);
    row.dontRenderOnTouch = true;
    return row;
}

// Every list fetches its pictures afresh, under names of its own.
std::vector<SlidePicture> replacePictures(const UploadRecord& upload) {
    // The sweep goes by prefix and ".jpg" alone, so it takes the pictures of every category,
    // platform and session.
    for (const File& file : filesIn(Folder::Temporary)) {
        if (file.name().startsWith(kFilePrefix) && file.name().contains(".jpg")) file.remove();
    }

    std::vector<SlidePicture> pictures;
    for (int number = 1; number <= upload.pictures; ++number) {
        // Picture 2 in session 7 ends in "27.jpg". The name holds no upload id, so another upload
        // of the same category and platform gets the same names within a session.
        const QString name = kFilePrefix + upload.category + '_' + upload.platform + QString::number(number) +
                             QString::number(globals().session) + ".jpg";
        pictures.push_back({.file = File::temporary(name),
                            .addresses = {resizedPictureUrl(uncached(imageUrl(upload, number)), pictureArea())}});
    }
    return pictures;
}

}  // namespace

// Members are initialised in the order of the header, so slides_ must stay below upload_, into
// which the parameter has been moved by then.
WhatsHotRow::WhatsHotRow(UploadPtr upload, Callback<void()> onOpen)
    : TableRow(rowOptions()),
      upload_(std::move(upload)),
      onOpen_(std::move(onOpen)),
      slides_(*this, upload_, replacePictures(*upload_)) {
    upload_->animSlideView = true;
}

void WhatsHotRow::render(RowView& view) {
    pictures_ = view.add<Group>();
    slides_.showIn(*pictures_, {.size = {width(), height()}, .rotates = true, .spinnerAlpha = 0.4});

    strip_ = view.add<Group>();
    strip_->add<Image>(At::topLeft(0, 0), "upotd_top_bg.png", width(), kStripHeight);
    strip_->add<Text>(At::topCenter(width() / 2, 1), "What's hot", Font::light(11), kStripTextColor);

    drawCaption(view);
    followScrolling(table(), view, [this] { stretch(); });
}

void WhatsHotRow::onEvent(RowEvent event) {
    if (isSelection(event)) onOpen_();
}

void WhatsHotRow::drawCaption(Group& view) const {
    addCaptionShade(view, height(), kShadeHeight);

    // The title goes in before it has its final length: the counters line up with its centre, and
    // their left edge then tells how much room it has. Counters that start at 250 leave 238, so
    // the title ends at 244, one margin short of them.
    auto& title = view.add<Text>(At::topLeft(kMargin, height() - 33), cutTitle(upload_->seed, rowTitleLimit() - 2),
                                 Font::bold(12));
    const auto& counters = view.add<CountersLine>(At::centerRight(width() - kMargin, title.centerY()), *upload_);
    title.setText(elideText(title.text(), title.font(), counters.left() - 2 * kMargin));

    constexpr Font font = Font::light(12);
    view.add<Text>(At::topLeft(kMargin, title.bottom()), elideText(upload_->header, font, width() - 2 * kMargin), font);
    view.add<Rect>(0, height() - 1, width(), 1, gray(135));
}

// The pictures stay at the list's top edge and grow into the gap, while the caption rides on the row.
void WhatsHotRow::stretch() {
    // In a row of 320 x 200 pulled down by 50, growth is 0.25: the pictures become 400 x 250 and
    // move to (-40, -50), which keeps them centred and their bottom on the row's. Scrolling the
    // other way gives a gap of 0 and so the normal size and place.
    const double gap = std::max(table().getContentPosition() - table().topPadding(), 0.0);
    const double growth = gap / height();
    pictures_->setScale(1 + growth);
    pictures_->moveTo(-growth * width() / 2, -gap);
    strip_->setY(-gap);
}

}  // namespace tollundra::uploads
