/*
 * Builds the on-screen keyboard from Key groups, one page at a time, and slides it in and out. A
 * change of page throws away the children and lays out new ones from page_ and keys_, so both must
 * be set before the layout runs. Character keys, space and return go through type() to typeText,
 * while the delete key calls pressKey directly; either way the keys end up in sendKeyboardEvent.
 */
#include "platform/native/screen_keyboard.h"

#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/native/press.h"
#include "platform/native/system_colors.h"
#include "platform/time/timers.h"
#include "platform/time/tween.h"

namespace tollundra {
namespace {

// Keys lie on a grid of four rows and ten columns.
constexpr double kColumns = 10;
// Four rows take 212 of the 216 in kKeyboardHeight. The first starts 2 down, which leaves 2 at the
// foot.
constexpr double kRowHeight = 53;
// In columns. The third row's characters start at 1.5, so 0.15 of a column stays free beside each
// side key.
constexpr double kSideKeySpan = 1.35;

constexpr QColor kGround{36, 37, 41};
constexpr QColor kCharacterKey{98, 100, 107};
constexpr QColor kCommandKey{62, 64, 70};
constexpr Font kCharacterFont = Font::regular(22);
constexpr Font kWordFont = Font::regular(16);

// In the order of the pages.
constexpr std::array<std::array<const char*, 3>, 4> kRows{{
    {"qwertyuiop", "asdfghjkl", "zxcvbnm"},
    {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"},
    {"1234567890", "-/:;()$&@\"", ".,?!'"},
    {"[]{}#%^*+=", "_\\|~<>€£¥•", ".,?!'"},
}};

// Drawn about its origin. It takes the touches of its whole cell, gaps included.
class Key : public Group {
public:
    // left and right count columns, not units. On a screen 320 wide a column is 32, so a key from
    // 0 to 1 in row 0 has its centre at x 16 and y 28.5.
    Key(int row, double left, double right, QColor color) : color_(color) {
        const double column = screenWidth() / kColumns;
        const double width = (right - left) * column;
        add<Rect>(At::center(0, 0), width, kRowHeight, kTransparent);
        add<RoundedRect>(At::center(0, 1), width - 6, kRowHeight - 11, 5, black(110));
        cap_ = add<RoundedRect>(At::center(0, 0), width - 6, kRowHeight - 11, 5, color);
        moveTo((left + right) / 2 * column, 2 + (row + 0.5) * kRowHeight);
    }

    Key& labelled(const QString& label, Font font) {
        add<Text>(At::center(0, 0), label, font);
        return *this;
    }

    void outline(const QList<QPointF>& points, QColor color = kWhite) { add<Line>(QPolygonF(points), color, 1.5); }
    void showDown(bool down) { cap_->setFill(down ? color_.lighter(145) : color_); }

    void does(std::function<void()> action) {
        onPress(
            *this, [this](bool down) { showDown(down); }, std::move(action));
    }

private:
    QColor color_;
    Ref<Rect> cap_;
};

}  // namespace

ScreenKeyboard::ScreenKeyboard() {
    // Stops input that falls between the keys from reaching the app behind.
    blockInputBehind(*this);
    setCached(true);
    setY(screenHeight());
}

void ScreenKeyboard::slideIn(KeyReceiver::Keys keys) {
    keys_ = keys;
    show(keys.type == InputType::Number ? Page::Digits : Page::Lower);
    // KeyboardFocus may reuse a keyboard that is still sliding out; without this the two tweens
    // would pull y in opposite directions.
    slide_.cancel();
    slide_ = tweenTo(*this, {.time = 200ms, .ease = Ease::OutCubic, .y = screenHeight() - kKeyboardHeight});
}

void ScreenKeyboard::slideOut() {
    slide_.cancel();
    slide_ =
        tweenTo(*this, {.time = 200ms, .ease = Ease::OutCubic, .y = screenHeight()}, {*this, [this] { remove(); }});
}

void ScreenKeyboard::show(Page page) {
    // Comes first, because showsLetters() and the functions that add keys read it.
    page_ = page;
    removeChildren();
    add<Rect>(screenWidth(), kKeyboardHeight, kGround);
    const auto& rows = kRows.at(static_cast<size_t>(page));
    // Nine letters between 0.5 and 9.5 are one column wide each, like the ten above them. The
    // second row of the other pages has ten characters and needs no indent.
    const double indent = showsLetters() ? 0.5 : 0;
    addCharacters(rows[0], 0, 0, kColumns);
    addCharacters(rows[1], 1, indent, kColumns - indent);
    addCharacters(rows[2], 2, 1.5, kColumns - 1.5);
    addShiftKey();
    addDeleteKey();
    addBottomRow();
}

void ScreenKeyboard::addCharacters(const QString& characters, int row, double left, double right) {
    // The characters share the room evenly: in the third row, seven letters get one column each,
    // while five punctuation marks get 1.4.
    const double span = (right - left) / static_cast<double>(characters.size());
    // Goes by UTF-16 unit, so a character that needs a surrogate pair would be split over two
    // keys. Those in kRows take one unit each.
    for (const QChar character : characters) {
        add<Key>(row, left, left + span, kCharacterKey).labelled(character, kCharacterFont).does([this, character] {
            type(character);
        });
        left += span;
    }
}

void ScreenKeyboard::addShiftKey() {
    const bool isLit = page_ == Page::Upper;
    auto& key = add<Key>(2, 0, kSideKeySpan, isLit ? gray(225) : kCommandKey);
    if (showsLetters()) {
        key.outline({{0, 8}, {-4, 8}, {-4, 1}, {-9, 1}, {0, -8}, {9, 1}, {4, 1}, {4, 8}, {0, 8}},
                    isLit ? kBlack : kWhite);
        key.does([this, isLit] { show(isLit ? Page::Lower : Page::Upper); });
    } else {
        // Without letters there is no shift, so the same place switches between digits and
        // symbols.
        const bool onDigits = page_ == Page::Digits;
        key.labelled(onDigits ? "#+=" : "123", Font::regular(14));
        key.does([this, onDigits] { show(onDigits ? Page::Symbols : Page::Digits); });
    }
}

// Deletes as soon as it is down, and goes on for as long as it is held.
void ScreenKeyboard::addDeleteKey() {
    auto& key = add<Key>(2, kColumns - kSideKeySpan, kColumns, kCommandKey);
    key.outline({{0, -7}, {10, -7}, {10, 7}, {-4, 7}, {-11, 0}, {-4, -7}, {0, -7}});
    key.outline({{-1, -3}, {5, 3}});
    key.outline({{-1, 3}, {5, -3}});
    const auto showDown = [this, &key](bool down) {
        key.showDown(down);
        // Runs for down and up alike, so lifting the finger or sliding off the key ends both the
        // wait and the repeat.
        deleting_.cancel();
        if (!down) return;
        const auto deleteOne = [] { pressKey(Qt::Key_Backspace); };
        // The same handle holds first the delay and then the repeat, so one cancel() stops
        // whichever is running.
        deleting_ = after(key, 400ms, [this, &key, deleteOne] { deleting_ = every(key, 70ms, deleteOne); });
        deleteOne();
    };
    // The action is empty because the deleting is done on the way down; an action here would
    // delete once more on release.
    onPress(key, showDown, [] {});
}

void ScreenKeyboard::addBottomRow() {
    constexpr double kSpaceLeft = 2.5;
    constexpr double kReturnLeft = 7.5;
    add<Key>(3, 0, kSpaceLeft, kCommandKey).labelled(showsLetters() ? "123" : "ABC", kWordFont).does([this] {
        show(showsLetters() ? Page::Digits : Page::Lower);
    });

    const QString extras = keys_.type == InputType::Email ? "@." : keys_.type == InputType::Url ? "/." : "";
    // Each extra key takes one column from the space bar. For Email the bar ends at 5.5, and "@"
    // and "." fill the two columns up to 7.5.
    const double spaceRight = kReturnLeft - static_cast<double>(extras.size());
    add<Key>(3, kSpaceLeft, spaceRight, kCharacterKey).labelled("space", kWordFont).does([this] { type(" "); });
    if (!extras.isEmpty()) addCharacters(extras, 3, spaceRight, kReturnLeft);

    add<Key>(3, kReturnLeft, kColumns, keys_.returnSubmits ? kSystemBlue : kCommandKey)
        .labelled("return", kWordFont)
        .does([this] { type("\n"); });
}

void ScreenKeyboard::type(const QString& text) {
    // Shift lasts for one key, space and return included. The page changes before the key goes
    // out, since typing may move the focus and make slideIn lay out a page for another field.
    if (page_ == Page::Upper) show(Page::Lower);
    typeText(text);
}

}  // namespace tollundra
