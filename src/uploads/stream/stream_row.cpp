/*
 * Lays out an upload under its slideshow, in a row whose height is settled before anything is
 * drawn. rowFor() measures the description for that, and the draw methods then place the title and
 * description down from the pictures and the counters up from the bottom edge. The slideshow tells
 * the dots which image is in view, and each scroll event goes to dwell_. views_ keeps the number
 * of views within reach, so that updateViews() can change it without another render().
 */
#include "uploads/stream/stream_row.h"

#include "framework/pictures/slide_dots.h"
#include "framework/widgets/tappable.h"
#include "uploads/rows/title_cut.h"

namespace tollundra::uploads {
namespace {

constexpr double kMargin = 6;
constexpr double kCounterMargin = 10;
constexpr double kRoomForTitleAndCounters = 70;
constexpr double kMostDescriptionHeight = 32;

constexpr Font kTitleFont = Font::bold(14);
constexpr Font kDescriptionFont = Font::light(13);
constexpr QColor kDetailColor = gray(135);
constexpr QColor kFavoritedColor{245, 81, 64};
constexpr QColor kVotesColor{255, 155, 57};

double picturesHeight() { return globals().slideViewSize.height(); }
double textWidth() { return screenWidth() - 2 * kMargin; }

// Both the measuring and the drawing take the text from here; if they differed, the row's height
// would not fit what it shows.
QString descriptionOf(const UploadRecord& upload) { return QString(upload.directions).replace("\n\r", "\n"); }

RowOptions rowFor(const UploadRecord& upload) {
    const double description = measureText(descriptionOf(upload), kDescriptionFont, {.width = textWidth()}).height();
    // A description 15.2 high counts as 16, which makes the row 86 higher than its pictures. One
    // of 50 is held to 32, which makes it 102.
    return {.height =
                picturesHeight() + kRoomForTitleAndCounters + std::min(std::ceil(description), kMostDescriptionHeight),
            .lineColor = kTransparent,
            .dontRenderOnTouch = true};
}

// An icon and a number, which grows to the right.
struct Counter : Group {
    // The base class is complete before `number` is initialised, so add() can be used there
    // already. With a side of 20 the number starts at 25.
    Counter(const QString& icon, double side, int count, QColor color)
        : number(add<Text>(At::centerLeft(side + 5, 0), QString::number(count), Font::light(14), color)) {
        add<Image>(At::centerLeft(0, 0), icon, side, side);
    }

    Text& number;
};

}  // namespace

// The base class is initialised first, so rowFor() still finds the record in the parameter. After
// the move only upload_ has it, which is why slides_ uses the member.
StreamRow::StreamRow(UploadPtr upload, Callback<void()> onOpen)
    : TableRow(rowFor(*upload)),
      upload_(std::move(upload)),
      onOpen_(std::move(onOpen)),
      slides_(*this, upload_, slidePictures(*upload_)) {}

void StreamRow::updateViews() const {
    // Before the first render() there is no text to change, and drawCounters() reads the record's
    // number anyway.
    if (views_) views_->setText(QString::number(upload_->views));
}

void StreamRow::render(RowView& view) {
    drawPictures(view);
    drawTexts(view);
    drawCounters(view);
    table().onScroll(view, [this](const ScrollEvent&) { dwell_.start(); });
}

void StreamRow::onEvent(RowEvent event) {
    if (isSelection(event)) onOpen_();
}

void StreamRow::drawPictures(Group& view) {
    auto& layer = view.add<Group>();
    passTouchesToList(layer.add<Rect>(width(), picturesHeight(), kTransparent));

    // Made before the slideshow is shown, because its callback lights the dots by reference. Only
    // the length of the vector matters here, one blank entry for each slide.
    auto& dots = view.add<SlideDots>(std::vector<SlideImage>(slides_.count()), upload_->imageInView);
    dots.setY(picturesHeight() + 9);
    slides_.showIn(layer, {.size = globals().slideViewSize,
                           .useMask = true,
                           .spinner = {.scale = 0.9, .dark = true},
                           .onViewingImage = {dots, [&dots](const ViewingImage& event) { dots.light(event.image); }}});
}

void StreamRow::drawTexts(Group& view) const {
    const QString title = elideText(cutTitle(upload_->seed, scaledLimit(28)), kTitleFont, textWidth());
    // The description starts where the title ends, whatever height the title's font has.
    const double top =
        view.add<Text>(At::topLeft(kMargin, picturesHeight() + 17), title, kTitleFont, gray(40)).bottom();
    // The height that remains is the share that rowFor() has reckoned for the description, at most
    // 32, so the text box ends above the counters.
    view.add<Text>(At::topLeft(kMargin, top), descriptionOf(*upload_), kDescriptionFont, kDetailColor,
                   TextBox{.width = textWidth(), .height = height() - picturesHeight() - kRoomForTitleAndCounters});
}

void StreamRow::drawCounters(Group& view) {
    const UploadRecord& upload = *upload_;
    const double y = height() - 19;
    // The only counter whose text is kept, since updateViews() has to reach it later.
    views_ = view.add<Counter>(At::centerLeft(kCounterMargin, y), "viewsIcon-black.png", 20, upload.views, kDetailColor)
                 .number;
    view.add<Counter>(At::center(width() / 2, y), "heart.png", 18, upload.favorited, kFavoritedColor);
    // The star is grey until there is a vote.
    view.add<Counter>(At::centerRight(width() - kCounterMargin, y), upload.votes == 0 ? "graystar.png" : "star.png", 18,
                      upload.votes, kVotesColor);
}

}  // namespace tollundra::uploads
