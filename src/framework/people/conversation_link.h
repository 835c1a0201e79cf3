// The way into a private conversation.
#pragma once

#include "core/records/pm_session.h"
#include "framework/scenes/effect.h"

namespace tollundra {

// Pushes the conversation's level over `prevScene`, and changes to it. `taps` stays as it is, because the way back
// from a conversation does not lower it.
void openConversation(const PmSession& session, const QString& prevScene, Effect effect = Effect::OverFromBottom);

}  // namespace tollundra
