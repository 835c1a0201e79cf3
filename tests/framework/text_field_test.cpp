/*
 * Checks a TextField from the first click to the end of the edit: what it draws, what it reports
 * and who gets the touches. The fixture adds a button below the field to show whether a touch
 * outside gets through, and notes the field's callbacks as short strings in the order they arrive.
 * Edits are reported with a delay, so the helpers advance the clock after clicks and typing; a
 * test that wants a report still pending calls typeText() directly.
 */
#include "framework/controls/text_field.h"

#include <gmock/gmock.h>

#include "framework/widgets/button.h"
#include "framework/widgets/scroll_view.h"
#include "support/core_fixture.h"

namespace tollundra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr QPointF kOnField{60, 115};
constexpr QPointF kOnButton{60, 320};

class TextFieldTest : public CoreTest {
protected:
    TextFieldTest() {
        stage().add<Button>(At::topLeft(0, 300), ButtonOptions{.onRelease = {lifetime, [this] { ++presses; }}});
    }

    // Overwrites the size and the three callbacks of the given options, so a test sets just what
    // it is about. Both box types cover kOnField, being 30 or 80 high from 100 down.
    TextField& makeField(TextFieldOptions options = {}, Group& parent = stage()) {
        options.width = 200;
        options.height = options.boxType == BoxType::TextBox ? 80 : 30;
        options.onInitiated = {lifetime, [this](const auto&) { heard << "initiated"; }};
        options.onEdited = {lifetime, [this](const auto& event) { heard << "edited " + event.text; }};
        options.onFinished = {lifetime, [this](const auto& event) {
                                  heard << (event.submitted() ? "submitted " : "cancelled ") + event.text;
                              }};
        return parent.add<TextField>(At::topLeft(10, 100), std::move(options));
    }

    void click(QPointF point) {
        pointer().press(point);
        ticker.advance(80ms);
        pointer().release(point);
        ticker.advance(400ms);
    }

    void type(const QString& text) {
        typeText(text);
        ticker.advance(400ms);
    }

    // Joins the visible labels that are direct children of the field. This is empty when the field
    // draws no label of its own, as during an edit once something has been typed.
    static QString drawnText(const TextField& field) {
        QString drawn;
        for (const auto& child : field.children()) {
            if (const auto* text = dynamic_cast<Text*>(child.get()); text && text->isShown()) drawn += text->text();
        }
        return drawn;
    }

    QStringList heard;
    int presses = 0;
};

TEST_F(TextFieldTest, TypingReplacesThePlaceholderAndReturnSubmits) {
    auto& field = makeField({.id = "search", .initialLabel = "Search user"});
    QStringList announced;
    for (const auto& event : {kHasInitiatedTextfield, kHasEditedTextfield, kHasFinishedTextfield}) {
        creator::addRuntimeListener(lifetime, event,
                                    [&](const auto& payload) { announced << payload.id + payload.text; });
    }
    EXPECT_FALSE(field.hasEdited());

    click(kOnField);
    EXPECT_TRUE(field.hasEdited());
    EXPECT_EQ(drawnText(field), "Search user");
    type("Al");
    EXPECT_EQ(drawnText(field), "");
    // By default the value changes when the edit ends; until then the new text is found just in
    // the edit reports.
    EXPECT_EQ(field.value(), "");
    type("\n");

    EXPECT_THAT(heard, ElementsAre("initiated", "edited A", "edited Al", "submitted Al"));
    EXPECT_THAT(announced, ElementsAre("search", "searchA", "searchAl", "searchAl"));
    EXPECT_EQ(drawnText(field), "Al");
    EXPECT_EQ(keyboardFocus(), nullptr);

    field.setText("");
    EXPECT_EQ(drawnText(field), "");
    field.clear();
    // An empty text set by code is shown as it is, while clear() brings the placeholder back.
    EXPECT_EQ(drawnText(field), "Search user");
}

// Keystrokes are reported a moment late; a text that the app sets meanwhile must not be undone by their reports, while
// the keystrokes after it are reported as ever.
TEST_F(TextFieldTest, ATextSetFromCodeOutlastsTheReportsOfEarlierKeystrokes) {
    auto& field = makeField({.boxType = BoxType::TextBox});
    const std::vector<std::tuple<const char*, std::function<void()>, QString>> settings{
        {"set", [&] { field.setText("new"); }, "newx"},
        {"cleared", [&] { field.clear(); }, "x"},
        {"set after the edit",
         [&] {
             field.finishEditing();
             field.setText("new");
         },
         "newx"},
    };
    for (const auto& [how, set, typedAfter] : settings) {
        SCOPED_TRACE(how);
        click(kOnField);
        heard.clear();
        // The clock does not advance here, so the reports of these three keys are still due when
        // the text is set.
        typeText("old");
        set();
        ticker.advance(400ms);
        EXPECT_THAT(heard.filter("edited"), IsEmpty());

        // The third setting has already ended the edit, and the next key needs an open editor. The
        // expected "newx" also shows that typing goes on behind the text that was set.
        if (!field.isEditing()) click(kOnField);
        type("x");
        EXPECT_THAT(heard.filter("edited"), ElementsAre("edited " + typedAfter));
        field.finishEditing();
        ticker.advance(400ms);
        EXPECT_EQ(field.value(), typedAfter);
    }
}

TEST_F(TextFieldTest, ATouchOutsideEndsABoxKeepsItsTextAndGoesNoFurther) {
    auto& field = makeField({.boxType = BoxType::TextBox});
    int strayEvents = 0;
    auto& behind = stage().add<Rect>(200, 300, 100, 50);
    // Counts and returns true in one expression. Each touch or tap that reaches the rectangle
    // behind would raise the count.
    const auto count = [&](const Touch&) { return ++strayEvents > 0; };
    behind.onTouch(behind, count);
    behind.onTap(behind, count);

    click(kOnField);
    // In a box the line break becomes part of the text instead of submitting it.
    type("a\nb");
    click(kOnField);
    EXPECT_TRUE(field.isEditing());
    click({250, 320});

    EXPECT_EQ(heard.last(), "cancelled a\nb");
    EXPECT_EQ(field.value(), "a\nb");
    EXPECT_EQ(strayEvents, 0);
    click(kOnButton);
    EXPECT_EQ(presses, 1);
}

TEST_F(TextFieldTest, APassedTouchEndsTheEditAndPressesTheButton) {
    auto& field = makeField({.updateFakeLabelOnEdit = true, .passTouchOnCancel = true});
    click(kOnField);
    type("hi");
    // With updateFakeLabelOnEdit the value follows the typing while the editor is still open.
    EXPECT_EQ(field.value(), "hi");
    // A single click does both here; without passTouchOnCancel the first click would just end the
    // edit.
    click(kOnButton);
    EXPECT_EQ(heard.last(), "cancelled hi");
    EXPECT_EQ(presses, 1);
}

TEST_F(TextFieldTest, TheLimitCountsBytesAndCutsSilently) {
    auto& field = makeField({.defaultLabel = "é", .maxLength = 5, .isSecure = true});
    click(kOnField);
    // The letter takes two bytes in UTF-8. The default text and the first key make 4 bytes, and a
    // third letter would make 6, over the limit of 5, so it is dropped without a report.
    type("éé\n");
    EXPECT_THAT(heard, ElementsAre("initiated", "edited éé", "submitted éé"));
    // Four dots for two letters: the hidden text shows one for each byte.
    EXPECT_EQ(drawnText(field), "••••");
}

TEST_F(TextFieldTest, TheEditorWaitsForTheScreensAnimation) {
    makeField({.hasPreEditAnimation = true});
    click(kOnField);
    // While the field waits for the animation it holds back touches elsewhere, and the button must
    // not react.
    click(kOnButton);
    EXPECT_THAT(heard, ElementsAre("initiated"));
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(keyboardFocus(), nullptr);

    creator::dispatchEvent(kHasFinishedTextfieldAnimation);
    ticker.advance(50ms);
    EXPECT_NE(keyboardFocus(), nullptr);
}

TEST_F(TextFieldTest, AFieldRemovedMidEditLeavesNothingInTheWay) {
    for (const bool waits : {true, false}) {
        auto& field = makeField({.hasPreEditAnimation = waits});
        click(kOnField);
        field.remove();
        // In the first round this comes after the field is gone and must not open an editor. In
        // the second the editor was already open at the removal.
        creator::dispatchEvent(kHasFinishedTextfieldAnimation);
        click(kOnButton);
        EXPECT_EQ(keyboardFocus(), nullptr);
    }
    EXPECT_EQ(presses, 2);
}

TEST_F(TextFieldTest, NeitherADragNorALockedFieldStartsAnEdit) {
    auto& list = stage().add<ScrollView>(ScrollViewOptions{.scrollHeight = 2000});
    auto& field = makeField({}, list.content());
    field.setEditable(false);
    click(kOnField);
    field.setEditable(true);
    drag(kOnField, kOnField - QPointF(0, 60));
    EXPECT_LT(list.getContentPosition(), -40);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace tollundra
