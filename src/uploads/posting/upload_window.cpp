/*
 * Builds the panel in which an upload is written and sent, and decides what follows. The
 * constructor stacks the images area, the form and the buttons in one scrolling view, filling the
 * form from a saved draft if there is one. It then asks about that draft, and either shows the
 * rules on a first visit or demands a log-in. The send button reports back through finish, which
 * closes the panel or opens the new upload's page.
 */
#include "uploads/posting/upload_window.h"

#include "core/alerts/prompts.h"
#include "core/app_data.h"
#include "core/display/backdrops.h"
#include "core/display/touch_blocker.h"
#include "core/globals.h"
#include "framework/screen/screen.h"
#include "framework/screen/single_upload.h"
#include "framework/toolbar.h"
#include "framework/widgets/button.h"
#include "platform/device/game_network.h"
#include "platform/native/status_bar.h"
#include "platform/time/timers.h"
#include "uploads/posting/form/upload_form.h"
#include "uploads/posting/images/images_area.h"
#include "uploads/posting/rate_limit.h"
#include "uploads/posting/rules_sheet.h"
#include "uploads/posting/sending/send_button.h"

namespace tollundra::uploads {
namespace {

constexpr Millis kSlideTime = 320ms;
constexpr double kGap = 10;
constexpr double kHintRoom = 80;
constexpr char kRulesFlag[] = "hasReadUploadRules";
constexpr char kHintFlag[] = "hasSeenInstantApprovalsInUploadPage";

void markAsSeen(const QString& flag) {
    appdata().tutorials.insert(flag);
    creator::updateAppData();
}

// The current scene is copied before anything is written, since both the raised tap count and the
// scene to return to are taken from it.
void goToUpload(ListPage page) {
    const SceneProperties here = creator::getSceneProperties();
    creator::update({.taps = here.taps + 1});
    creator::insert(singleUploadLevel(std::make_shared<ListPage>(std::move(page))));
    creator::insert({.prevScene = here.page});
    leaveFor(screens::kSeed, Effect::ToBottom);
}

// The target is held by value and handed on to the form and the send button. form_ is set during
// construction, after the images area is placed, and the later steps rely on it: addButtons
// measures its foot, and the draft alert may tell it to start afresh.
class UploadWindow : public ModalPanel {
public:
    explicit UploadWindow(UploadTarget target);

private:
    void addButtons(Group& lowerPart, const ImagesArea& images);
    void addInstantApprovalsHint(Group& scrolling, Group& lowerPart);
    void offerNewDraft();
    void demandLogIn();
    void showRulesOnArrival();
    void finish(std::optional<ListPage> pageToOpen);

    const UploadTarget target_;
    Ref<UploadForm> form_;
};

UploadWindow::UploadWindow(UploadTarget target)
    : ModalPanel({.time = kSlideTime, .ease = Ease::OutCubic}), target_(std::move(target)) {
    creator::makeBlurryBg(content());
    content().add<Rect>(screenRect(), black(80));  // The form's lettering is small and light.
    auto& page = content().add<Group>();
    auto& view = page.add<ScrollView>(ScrollViewOptions{.top = Toolbar::kHeight,
                                                        .bgColor = kTransparent,
                                                        .clipped = true,
                                                        .bottomPadding = 20,
                                                        .horizontalScrollDisabled = true,
                                                        .hideScrollBar = true});
    auto& images = view.content().add<ImagesArea>(target_.isSkin());
    // The strip takes the frame of the images area, and the area is told to stay locked for as
    // long as the strip is there.
    if (checkRateLimit()) images.lockWhile(images.add<CountdownStrip>(images.frame()));

    // Kept as an optional, because whether a draft was found matters again below, when the user is
    // asked about it.
    const auto draft = UploadDraft::load(target_);
    auto& lowerPart = view.content().add<Group>();
    lowerPart.setY(images.frame().bottom() + kGap);
    form_ = lowerPart.add<UploadForm>(target_, draft.value_or(UploadDraft::blank(target_)), page);
    addButtons(lowerPart, images);
    if (target_.category == category::kPrivate && !appdata().tutorials.contains(kHintFlag)) {
        addInstantApprovalsHint(view.content(), lowerPart);
    }

    auto& toolbar = page.add<Toolbar>(target_.windowTitle(), ToolbarOptions{.list = view, .line = true});
    toolbar.contents().add<Button>(At::centerLeft(0, Toolbar::kYCenter), "cross", 50, 50, *this, [this] { close(); });

    // Keeps the form from under the status bar while the page has moved up for the keyboard.
    content().add<Rect>(screenWidth(), kStatusBarHeight, globals().UIDefaultColorSolid());

    if (draft) offerNewDraft();
    // Without a game center log-in the rules are not shown, since either answer to the log-in
    // alert closes the window.
    globals().gamecenter ? showRulesOnArrival() : demandLogIn();
    form_->runSeedCheck();
}

void UploadWindow::addButtons(Group& lowerPart, const ImagesArea& images) {
    const double top = form_->foot() + kGap;
    // The log-in is tested at each tap, not once when the button is made.
    const auto showRules = [this] {
        if (creator::isGameCenter()) content().add<RulesSheet>();
    };
    lowerPart.add<Button>(At::topLeft(kGap, top), "rules", 70, 40, *this, showRules, kInList);
    // Tied to the window, and called with a page after success or with nothing, which finish takes
    // as a request to close.
    const SendButton::OnDone onDone(*this, [this](std::optional<ListPage> page) { finish(std::move(page)); });
    lowerPart.add<SendButton>(At::topRight(screenWidth() - kGap, top), target_, *form_, images, onDone);
}

void UploadWindow::addInstantApprovalsHint(Group& scrolling, Group& lowerPart) {
    // Read before the shift, so that dismissing the hint can bring the lower part back to exactly
    // this height. The picture begins 2 below it and is 65 high, so it ends at 67 and leaves 13
    // free of the 80 made.
    const double top = lowerPart.y();
    lowerPart.moveBy(0, kHintRoom);

    auto& hint = scrolling.add<Group>();
    const auto& picture =
        hint.add<Image>(At::topCenter(screenWidth() / 2, top + 2), "tutorialInstantApprovals.png", 296, 65);
    // The flag is stored as soon as the cross is tapped, so the hint does not return even if the
    // window goes before the fade ends. The form slides up while the hint fades, both over half a
    // second, and the hint is removed through the fade's own callback.
    const auto dismiss = [&hint, &lowerPart, top] {
        markAsSeen(kHintFlag);
        transitions::to(lowerPart, {.time = 500ms, .ease = Ease::OutCubic, .y = top});
        transitions::to(hint, {.time = 500ms, .alpha = 0}, BlockTouch::Yes, {hint, [&hint] { hint.remove(); }});
    };
    hint.add<Button>(At::centerRight(picture.right(), picture.centerY()), "cross", 36, 36, hint, dismiss, kInList)
        .setAlpha(0.9);
}

void UploadWindow::offerNewDraft() {
    // Buttons count from 1, so 2 is "Yes" here and 1 is "New" in the first alert. This callback is
    // captured by value below because offerNewDraft has returned long before either alert is
    // answered. "Continue" needs no code, as the draft is already in the form.
    const Callback<void(AlertEvent)> confirmed(*this, [this](AlertEvent event) {
        if (event.clicked(2)) form_->startAfresh();
    });
    const auto confirm = [confirmed](AlertEvent event) {
        if (!event.clicked(1)) return;
        creator::showAlert("Are you sure?",
                           "Are you sure you want to create a new upload? Your previous draft will be overwritten.",
                           {"No", "Yes"}, confirmed);
    };
    creator::showAlert("Draft found", "Do you wish to continue with your previous upload draft or create a new one?",
                       {"New", "Continue"}, {*this, confirm});
}

void UploadWindow::demandLogIn() {
    // Covers the form and takes its touches, so that nothing can be filled in behind the alert.
    creator::newImage(content(), white(125)).swallowTouches();
    creator::showAlert("Sign in to game center",
                       "To submit " + target_.category.toLower() + " please sign in to game center",
                       {"Maybe next time", "Log in"}, {*this, [this](AlertEvent event) {
                                                           if (event.clicked(2)) gameNetwork().showSignIn();
                                                           // Reached for either button; "Log in" merely opens
                                                           // the sign-in first, and the window has to be opened
                                                           // again afterwards.
                                                           close();
                                                       }});
}

void UploadWindow::showRulesOnArrival() {
    if (appdata().tutorials.contains(kRulesFlag)) return;
    // Waits as long as the slide lasts, so that the sheet comes once the window has arrived. The
    // flag is set here and not before the wait, so a window closed sooner leaves the rules to be
    // shown next time.
    after(whileOpen(), kSlideTime, [this] {
        markAsSeen(kRulesFlag);
        content().add<RulesSheet>();
    });
}

void UploadWindow::finish(std::optional<ListPage> pageToOpen) {
    if (!pageToOpen) return close();
    // The page is a parameter and goToUpload uses no member, so neither depends on the window once
    // it is removed.
    remove();
    goToUpload(std::move(*pageToOpen));
}

}  // namespace

void makeWindow(const QString& category, const QString& platform) {
    stage().add<UploadWindow>(UploadTarget(category, platform));
}

}  // namespace tollundra::uploads
