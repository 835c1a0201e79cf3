#include "messages/screens.h"

#include "framework/scenwright.h"
#include "messages/conversation/conversation_screen.h"
#include "messages/inbox/inbox_screen.h"

namespace tollundra::messages {

void registerScreens(Scenwright& scenwright) {
    scenwright.registerScreen<InboxScreen>(screens::kPmMenu);
    scenwright.registerScreen<ConversationScreen>(screens::kPmMessages);
}

}  // namespace tollundra::messages
