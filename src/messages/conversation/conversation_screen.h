// One private conversation: a modal screen with its participants, its entries and a bar to write in.
#pragma once

#include "framework/screen/framed_screen.h"
#include "messages/conversation/conversation.h"

namespace tollundra::messages {

class MessageList;
class ParticipantStrip;

class ConversationScreen : public FramedScreen {
public:
    ConversationScreen();

private:
    void leaving() override { conversation_.reset(); }
    void back() override;

    void addBand();
    void addToolbarButtons();
    void showTitle();
    void makeRoomForKeyboard(bool isShown);
    void linkText(Text& text);
    void openInvitation();
    void openProfile(const UserSummary& user);

    Conversation conversation_;
    Group& scene_;  // All that moves out of the keyboard's way.
    MessageList& list_;
    Rect& statusBarGround_;
    Ref<ParticipantStrip> strip_;
    Transition sceneSlide_;
};

}  // namespace tollundra::messages
