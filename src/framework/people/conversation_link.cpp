/*
 * Enters a private conversation in two steps: the level with a copy of the session goes in first,
 * so that it is there when the scene changes.
 */
#include "framework/people/conversation_link.h"

#include "framework/screen/screen.h"

namespace tollundra {

void openConversation(const PmSession& session, const QString& prevScene, Effect effect) {
    constexpr int kHistoryLength = 200;
    creator::insert({.page = screens::kPmMessages,
                     .pmsession = std::make_shared<PmSession>(session),
                     .pop = kHistoryLength,
                     .prevScene = prevScene,
                     .start = 0});
    leaveFor(screens::kPmMessages, effect);
}

}  // namespace tollundra
