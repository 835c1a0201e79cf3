// The browser engine, kept in a plug-in because linking it would triple the app's start-up time.
#pragma once

#include "platform/native/web_page.h"

namespace tollundra {

// Loads the plug-in on first use. Gives null, and says why on stderr, when that fails.
std::unique_ptr<WebPage> makePluginWebPage(const WebPage::Observer& observer);

}  // namespace tollundra
