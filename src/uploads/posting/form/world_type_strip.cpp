/*
 * Shows a target's world types as a row of tappable icons that scrolls sideways. The constructor
 * adds one option for each type, and `squares_` and `icons_` grow with them in the same order. A
 * tap goes through `select`, which repaints the squares, and then to `onChanged_`. A call to
 * `select` from outside repaints without telling anyone.
 */
#include "uploads/posting/form/world_type_strip.h"

#include "core/edition.h"
#include "framework/pictures/remote_picture.h"
#include "framework/widgets/tappable.h"
#include "platform/display/text.h"
#include "protocol/escaping.h"

namespace tollundra::uploads {
namespace {

constexpr double kMargin = 16;
constexpr double kPitch = 54;
constexpr double kSquareSize = 28;
constexpr double kIconSize = 26;
constexpr QColor kSelectedColor{121, 241, 255, 155};

}  // namespace

WorldTypeStrip::WorldTypeStrip(double top, const UploadTarget& target, Callback<void(int)> onChanged)
    : ScrollView({.left = kMargin,
                  .top = top,
                  .width = screenWidth() - 2 * kMargin,
                  .height = kHeight,
                  .bgColor = kTransparent,
                  .verticalScrollDisabled = true,
                  .hideScrollBar = true}),
      onChanged_(std::move(onChanged)) {
    // Each part is escaped on its own, so the slashes that join them stay separators.
    const QString folder = creator::getSite() + "tollundra/worldtypes/" + urlEscape(target.category) + '/' +
                           urlEscape(target.platform) + '/';
    for (const WorldType& type : target.worldTypes) addOption(type, folder + urlEscape(type.filename));
}

void WorldTypeStrip::addOption(const WorldType& type, const QString& iconAddress) {
    auto& option = content().add<Group>();
    // Read before this option's square is added, so the options start at 0, 54, 108 and so on.
    option.setX(kPitch * static_cast<double>(squares_.size()));
    option.add<Rect>(kPitch, kHeight, kTransparent);

    const At center = At::center(kPitch / 2, kSquareSize / 2 + 1);
    squares_.emplace_back(option.add<RoundedRect>(center, kSquareSize, kSquareSize, 7, kTransparent));

    // Each source has its own allocation, so the reference `icon` stays valid when the vector
    // grows.
    auto& icon = *icons_.emplace_back(std::make_unique<PictureSource>(type.localFile, QStringList{iconAddress}));
    auto& outline = option.add<RoundedRect>(center, kIconSize, kIconSize, 6, kTransparent);
    outline.setStroke(1, white(100));
    icon.fetch({outline, [&outline] { outline.remove(); }});
    option.add<RemotePicture>(center, icon, kIconSize, kIconSize,
                              RemotePictureOptions{.missing = "missingworldtype.png", .spinnerScale = 0.7});

    option.add<Text>(At::topCenter(center.x, kSquareSize + 3), type.type, Font::light(11), kWhite,
                     TextBox{.width = 60, .align = Align::Center});
    // The square has been added by now, so the size is this option's number, 1 for the first.
    listenTo(option, static_cast<int>(squares_.size()));
}

void WorldTypeStrip::listenTo(Group& option, int number) {
    // A sideways drag goes to the strip, a vertical one to the list around the strip.
    option.onTouch(*this, [this, &option, number](const Touch& touch) {
        if (!option.hasTouchFocus() || !handToList(*this, touch, HandOver::vertical(kInList.distance))) return false;
        // The drag now belongs to the outer list, so the pressed look is taken back here.
        showPressed(number, false);
        return true;
    });
    makeTappable(option, {.handOver = HandOver::horizontal(kInList.distance),
                          .onHighlight = {*this, [this, number](bool pressed) { showPressed(number, pressed); }},
                          .onRelease = {*this, [this, number] {
                                            // Tapping the selected type clears the choice. The
                                            // selection changes before the callback runs, because
                                            // the upload form reads `selected()` again from within
                                            // it.
                                            select(number == selected_ ? 0 : number);
                                            onChanged_(selected_);
                                        }}});
}

void WorldTypeStrip::select(int number) {
    selected_ = number;
    // Repaints the whole row, so the type selected before loses its colour. With 0, no square
    // keeps one.
    for (int each = 1; each <= std::ssize(squares_); ++each) showPressed(each, false);
}

void WorldTypeStrip::showPressed(int number, bool pressed) {
    // Letting go returns to the selection's colour, not simply to transparent, so a press that
    // ends without a tap leaves the selected square marked.
    const QColor rest = number == selected_ ? kSelectedColor : kTransparent;
    Rect& square = *squares_[number - 1];
    square.setFill(pressed ? white(100) : rest);
    square.setStroke(2, square.fill());
}

}  // namespace tollundra::uploads
