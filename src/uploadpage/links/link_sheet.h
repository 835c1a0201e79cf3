// The sheet that lists the links of a description, a comment or a message, and follows the one that is chosen.
//
//     linkToSeedLinks(text, findLinks(message), screen, {.beforeChangingScene = {screen, [&] { ... }}});
#pragma once

#include "framework/screen/screen.h"
#include "framework/widgets/hand_over.h"
#include "uploadpage/links/link_scan.h"

namespace tollundra::uploadpage {

struct LinkSheetOptions {
    HandOver handOver = HandOver::beyond(0);  // Which drags belong to the list around the text.
    Callback<void()> beforeChangingScene;     // The moment to save the screen's own level. It must leave `taps` alone.
};

// Makes a tap on `text` open the sheet over `screen`. Without links, nothing happens.
void linkToSeedLinks(DisplayObject& text, const QStringList& links, Screen& screen, LinkSheetOptions options = {});

}  // namespace tollundra::uploadpage
