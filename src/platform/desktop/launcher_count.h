// The count on the app's icon in a dock or task bar that reads the launcher-entry signal of the session bus.
#pragma once

namespace tollundra {

// 0 hides it. Without a session bus nothing happens.
void showLauncherCount(int count);

}  // namespace tollundra
