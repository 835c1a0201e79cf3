// The on-screen keyboard. Its keys take the same road as those of the real one.
#pragma once

#include "platform/display/group.h"
#include "platform/native/keyboard.h"

namespace tollundra {

class ScreenKeyboard : public Group {
public:
    // Starts below the screen.
    ScreenKeyboard();

    void slideIn(KeyReceiver::Keys keys);
    // Removes the keyboard once it is out of sight.
    void slideOut();

private:
    enum class Page { Lower, Upper, Digits, Symbols };

    void show(Page page);
    void addCharacters(const QString& characters, int row, double left, double right);
    void addShiftKey();
    void addDeleteKey();
    void addBottomRow();
    void type(const QString& text);

    bool showsLetters() const { return page_ == Page::Lower || page_ == Page::Upper; }

    KeyReceiver::Keys keys_;
    Page page_ = Page::Lower;
    Handle slide_;
    Handle deleting_;
};

}  // namespace tollundra
