/*
 * Builds the screen of one conversation and connects its parts, which all share the one
 * conversation_ and get their changes through it or through callbacks to this class. Nearly
 * everything sits in scene_, so that a single slide moves it out of the keyboard's way; only the
 * ground behind the status bar lies in another layer and stays put. The constructor puts the parts
 * in place first and starts the conversation last.
 */
#include "messages/conversation/conversation_screen.h"

#include "core/globals.h"
#include "core/text/cuts.h"
#include "framework/people/profile_link.h"
#include "messages/conversation/chat_bar.h"
#include "messages/conversation/invite_sheet.h"
#include "messages/conversation/message_list.h"
#include "messages/conversation/notification_switch.h"
#include "messages/conversation/participant_strip.h"
#include "messages/conversation/settings_sheet.h"
#include "platform/native/status_bar.h"
#include "uploadpage/links/link_sheet.h"

namespace tollundra::messages {
namespace {

constexpr double kBelowBand = kBelowToolbar + ParticipantStrip::kHeight;
constexpr double kSwitchWidth = 40;

}  // namespace

// conversation_ is declared before the views because they take a reference to it. Without a
// session in the navigation state it gets a fresh record. The list goes into scene_ first, so that
// the chat bar, toolbar and band added afterwards lie over its rows.
ConversationScreen::ConversationScreen()
    : FramedScreen(screens::kPmMessages, {.button = FrameButton::None, .hasSideMenu = false, .masked = true}),
      conversation_(entry().pmsession ? entry().pmsession : std::make_shared<PmSession>(),
                    {entry().start, entry().pop}),
      scene_(contentLayer().add<Group>()),
      list_(scene_.add<MessageList>(conversation_, kBelowBand, screenHeight() - ChatBar::kHeight + 3,
                                    Callback<void(Text&)>(*this, [this](Text& text) { linkText(text); }))),
      statusBarGround_(toolbarLayer().add<Rect>(screenWidth(), kStatusBarHeight, globals().UIDefaultColorSolid())) {
    statusBarGround_.setVisible(false);
    scene_.add<ChatBar>(conversation_, Callback<void(bool)>(*this, [this](bool on) { makeRoomForKeyboard(on); }));
    scene_.insert(toolbar());
    addToolbarButtons();
    addBand();
    showTitle();
    // Comes after the list is built, since MessageList adds its listeners in its constructor and
    // would miss entries reported earlier.
    conversation_.start();
}

// Unlike other levels, this one did not raise `taps`.
void ConversationScreen::back() {
    scenwright::whenIdle(visit(), [this] {
        creator::remove({Key::PrevScene, Key::Pmsession, Key::Start, Key::Page, Key::Pop});
        leaveFor(entry().prevScene, Effect::ToBottom);
    });
}

void ConversationScreen::addBand() {
    const double width = screenWidth();
    // Swallows touches so that a tap between the participants does not reach what lies beneath the
    // band.
    scene_.add<Rect>(0, kBelowToolbar, width, ParticipantStrip::kHeight, globals().UIDefaultColorSolid())
        .swallowTouches();
    scene_.add<Rect>(0, kBelowBand - 0.5, width, 0.5, kBlack);

    ParticipantStrip::Actions actions{.openProfile = {*this, [this](const UserSummary& user) { openProfile(user); }},
                                      .openInvitation = {*this, [this] { openInvitation(); }}};
    strip_ = scene_.add<ParticipantStrip>(conversation_, width - kSwitchWidth, std::move(actions));
    strip_->setY(kBelowToolbar);
    // Fills the strip's unused right end: on a width of 320 the strip takes 280 and the switch is
    // centred at 300. It reads the strip's y, so setY() has to come before it.
    scene_.add<NotificationSwitch>(At::center(width - kSwitchWidth / 2, strip_->y() + 18), conversation_);
}

void ConversationScreen::addToolbarButtons() {
    const auto openSettings = [this] {
        add<SettingsSheet>(conversation_, slidingGroup(), Callback<void()>(*this, [this] { showTitle(); }));
    };
    Group& bar = toolbar().contents();
    bar.add<Button>(At::topLeft(10, 25), "back2", 52, 30, *this, [this] { back(); });
    bar.add<Button>(At::centerRight(screenWidth() + 5, Toolbar::kYCenter), "settingsbtn", 50, 50, *this, openSettings);
}

void ConversationScreen::showTitle() {
    // The limit grows with the screen: 14 characters at a scale of 1, and 22 at 1.5, where 22.5 is
    // rounded up to 23 first.
    const auto longest = static_cast<qsizetype>(std::ceil(15 * globals().scaleFrom320)) - 1;
    toolbar().setTitle(cutToCharacters(conversation_.record().title(), longest, "..."));
}

void ConversationScreen::makeRoomForKeyboard(bool isShown) {
    const Tween slide{.time = 200ms, .ease = Ease::InOutQuad, .y = isShown ? -kKeyboardHeight : 0};
    // Stops a slide still under way, so that two of them do not pull scene_ to different places
    // when the keyboard comes and goes quickly.
    sceneSlide_.cancel();
    sceneSlide_ = transitions::to(scene_, slide, BlockTouch::Yes);
    statusBarGround_.setVisible(isShown);
    // The part of the list that ends up above the status bar's lower edge. With a keyboard of 216,
    // a status bar of 20 and a band ending at 100, the list's top moves to -116, which hides 136.
    list_.setHiddenHeight(isShown ? kKeyboardHeight + kStatusBarHeight - kBelowBand : 0, slide.time);
}

// Reached from MessageRow each time it draws a message, so a row that is drawn again gets its
// links again. Event rows do not come here.
void ConversationScreen::linkText(Text& text) {
    uploadpage::linkToSeedLinks(text, uploadpage::findLinks(text.text()), *this, {.handOver = HandOver::vertical()});
}

void ConversationScreen::openInvitation() {
    const auto welcome = [this](const UserSummary& user) { strip_->welcome(user); };
    add<InviteSheet>(conversation_, Callback<void(const UserSummary&)>(*this, welcome));
}

void ConversationScreen::openProfile(const UserSummary& user) { goDeeper(screens::kProfile, profileKeys(user)); }

}  // namespace tollundra::messages
