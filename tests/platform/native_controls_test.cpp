#include "platform/native/native_controls.h"

#include <gmock/gmock.h>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/display/shapes.h"
#include "platform/native/activity_indicator.h"
#include "platform/native/alert.h"
#include "platform/native/status_bar.h"
#include "platform/native/text_input.h"
#include "platform/native/web_view.h"
#include "support/find_shown.h"
#include "support/platform_fixture.h"

namespace tollundra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum InputPhase;

class NativeControlsTest : public PlatformTest {
protected:
    // Lays a surface over the stage as it is now, and counts what reaches it.
    void coverStage() {
        auto& surface = stage().add<Rect>(screenRect(), kTransparent);
        const auto count = [this](const Touch&) { return ++eventsOnCover > 0; };
        surface.onTouch(lifetime, count);
        surface.onTap(lifetime, count);
    }

    static bool shows(const QString& text) { return findText(display().systemLayer(), text); }

    QPointF placeOf(const QString& label) {
        ticker.advance(300ms);
        const Text* text = findText(display().systemLayer(), label);
        EXPECT_TRUE(text) << label.toStdString();
        return text ? text->screenBounds().center() : QPointF();
    }

    AlertHandle ask(Alert alert) {
        return showNativeAlert(std::move(alert),
                               {lifetime, [this](AlertEvent event) { answers.push_back(event.index); }});
    }

    TextInput& addInput(TextInputOptions options = {}) {
        auto& input = stage().add<TextInput>(QRectF(20, 100, 300, 40), std::move(options));
        input.onInput(lifetime, [this](InputPhase phase) { phases.push_back(phase); });
        return input;
    }

    int eventsOnCover = 0;
    std::vector<int> answers;
    std::vector<InputPhase> phases;
};

TEST_F(NativeControlsTest, AlertsAreAnsweredNewestFirstAndNothingReachesTheApp) {
    coverStage();
    ask({"First", "", {"One", "Two", "Three"}});
    const AlertHandle progress = ask({"Working", " ", {}});
    ask({"", "Last", {"No", "Yes"}});
    EXPECT_FALSE(shows("First"));

    tap({5, 300});
    drag(placeOf("No"), placeOf("Yes"));
    EXPECT_THAT(answers, IsEmpty());

    tap(placeOf("Yes"));
    EXPECT_TRUE(shows("Working"));
    progress.cancel();
    progress.cancel();
    tap(placeOf("Three"));
    EXPECT_THAT(answers, ElementsAre(2, 0, 3));
    EXPECT_THAT(nativeAlerts(), IsEmpty());
    EXPECT_EQ(eventsOnCover, 0);
}

TEST_F(NativeControlsTest, EscapePicksOnlyALoneOrCancellingButton) {
    const std::vector<std::pair<QStringList, std::vector<int>>> cases{
        {{"Ok"}, {1}}, {{"Delete", "Cancel"}, {2}}, {{"Later", "Rate"}, {1}}, {{"Ban", "Warn"}, {}}, {{}, {}}};
    for (const auto& [buttons, expected] : cases) {
        answers.clear();
        const AlertHandle alert = ask({"Title", "", buttons});
        pressKey(Qt::Key_Escape);
        EXPECT_EQ(answers, expected) << buttons.join(',').toStdString();
        alert.cancel();
    }
}

TEST_F(NativeControlsTest, AnEndlessMessageLeavesTheButtonsOnTheScreen) {
    ask({"Rules", QString("Be kind. ").repeated(600), {"Ok"}});
    EXPECT_TRUE(screenRect().contains(placeOf("Ok")));
    tap(placeOf("Ok"));
    EXPECT_THAT(answers, ElementsAre(1));
}

TEST_F(NativeControlsTest, HoldsAreCountedAndTheIndicatorBlocksAllButAlerts) {
    auto& input = addInput();
    setKeyboardFocus(&input);
    coverStage();
    std::vector<Hold> first{showActivityIndicator(), hideStatusBar()};
    std::vector<Hold> second{showActivityIndicator(), hideStatusBar()};
    first.clear();
    EXPECT_FALSE(isStatusBarShown());

    tap({5, 300});
    typeText("x");
    ask({"Oops!", "", {"Ok"}});
    tap(placeOf("Ok"));
    EXPECT_EQ(eventsOnCover, 0);
    EXPECT_EQ(input.text(), "");
    EXPECT_THAT(answers, ElementsAre(1));

    second.clear();
    tap({5, 300});
    EXPECT_GT(eventsOnCover, 0);
    EXPECT_TRUE(isStatusBarShown());
}

TEST_F(NativeControlsTest, AFieldReportsWhatTheUserDoesButNotWhatCodeDoes) {
    auto& input = addInput();
    input.setText("<b>");
    tap({300, 120});
    typeText("é");
    pressKey(Qt::Key_Left);
    typeText("\n");
    clearKeyboardFocus();
    typeText("lost");
    EXPECT_EQ(input.text(), "<b>é");
    EXPECT_THAT(phases, ElementsAre(Began, Editing, Submitted, Ended));
}

TEST_F(NativeControlsTest, ABoxTakesLineBreaksAndHasClipboardAndUndo) {
    auto& box = addInput({.multiline = true});
    setKeyboardFocus(&box);
    typeText("a\nb");
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\nb");
    EXPECT_EQ(box.text(), "");
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "a\nb");
    EXPECT_THAT(phases, testing::Not(testing::Contains(Submitted)));
}

TEST_F(NativeControlsTest, TheFocusedFieldGetsItsTouchesThroughACoverWhereverItMoves) {
    auto& input = addInput();
    input.setText("alpha beta");
    setKeyboardFocus(&input);
    coverStage();
    input.moveBy(0, 100);
    ticker.advanceFrames(2);

    pointer().press({40, 220});
    pointer().release({40, 220});
    tap({40, 220});
    typeText("x");
    EXPECT_EQ(input.text(), "x beta");
    EXPECT_EQ(eventsOnCover, 0);
    tap({40, 120});
    EXPECT_GT(eventsOnCover, 0);
}

TEST_F(NativeControlsTest, TheScreenKeyboardTypesAndLeavesWithItsField) {
    auto& input = addInput();
    input.onInput(lifetime, [&input](InputPhase phase) {
        if (phase == Submitted) input.remove();
    });
    setKeyboardFocus(&input);
    coverStage();
    const QPointF shift{20, placeOf("z").y()};
    tap(shift);
    for (const char* key : {"H", "i", "space", "123", "4", "2"}) tap(placeOf(key));
    tap({screenWidth() - 20, shift.y()});
    EXPECT_EQ(input.text(), "Hi 4");

    tap(placeOf("return"));
    ticker.advance(300ms);
    EXPECT_FALSE(shows("space"));
    EXPECT_EQ(keyboardFocus(), nullptr);
    EXPECT_EQ(eventsOnCover, 0);
}

struct RecordingPage : WebPage {
    explicit RecordingPage(QStringList& log) : log(log) {}

    void load(const QUrl& url) override { log << url.toString(); }
    void resize(QSizeF /*size*/, double /*pixelRatio*/) override {}
    QImage picture() override { return {}; }
    void click(QPointF position) override { log << QString("click %1,%2").arg(position.x()).arg(position.y()); }
    void scroll(QPointF /*position*/, QPointF distance) override { log << QString("scroll %1").arg(distance.y()); }
    bool isScrollable() const override { return true; }
    void setFocused(bool /*focused*/) override {}
    void send(QEvent& /*event*/) override {}

    QStringList& log;
};

TEST_F(NativeControlsTest, AWebViewLoadsOnlyTheWebAndOnlyOnceWhereverItIsMoved) {
    QStringList log;
    nativeControls().setWebEngine([&log](const WebPage::Observer&) { return std::make_unique<RecordingPage>(log); });
    auto& view = stage().add<WebView>(QRectF(0, 64, 375, 200));
    for (const char* refused : {"file:///etc/passwd", "/etc/passwd", "javascript:alert(1)"}) {
        view.load(refused);
        ticker.advance(1s);
        EXPECT_EQ(view.state(), WebPage::State::Failed) << refused;
    }

    view.load("https://example.org/");
    ticker.advance(1s);
    auto& row = stage().add<Group>();
    row.setY(100);
    row.insert(view);
    tap({10, 184});
    drag({10, 300}, {10, 260}, 1);
    EXPECT_THAT(log, ElementsAre("https://example.org/", "click 10,20", "scroll -40"));
}

}  // namespace
}  // namespace tollundra
