/*
 * Drives message boxes through their static show calls and their button handlers, then checks the
 * answers, the visible buttons, the captions, the stacking order and the clean-up. ShowLayout
 * turns a layout value into the matching show call and Press turns a handler value into a method
 * call, so the parameterized suites can state a case as plain data. Answers are appended to a
 * vector in the fixture, which makes a lacking answer and a doubled one both show as a wrong list.
 * A box is answered at once but leaves the canvas with the frame, so the tests call Step before
 * they count boxes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UiToolkitTest.h"
#include "engine/ui/Button.h"
#include "support/ScreenDriver.h"
#include "support/client/FakeClientLinks.h"
#include "support/client/FakeConfirm.h"

namespace ui_toolkit_test {

using Box = Game::MessageBoxControl;
using Result = Box::eMessageBoxResult;

class MessageBoxTest : public UiToolkitTest {
protected:
    // The callback holds the fixture's address and appends instead of overwriting, so a test can
    // tell one answer from two.
    Box::Callback Record() {
        return [this](Result r) { answers.push_back(r); };
    }
    // Read this after a Step: a box answered in the current frame is removed with the frame, not
    // inside the press.
    int LiveBoxes() { return CountUnder<Box>(*canvasObject); }
    std::vector<Result> answers;
};

enum class Layout { Ok, OkCancel, YesNo, Gold, Money, Permission };
enum class Handler { Ok, No, Cancel, Gold, Continue, ReSet };

// The callback is moved into the single call that the layout selects. The result can be null when
// the show call itself yields no box, so callers check it before they use it.
Box* ShowLayout(Layout layout, Box::Callback callback) {
    switch (layout) {
    case Layout::Ok:
        return Box::ShowMessage("Title", "Text", std::move(callback));
    case Layout::OkCancel:
        // The two trailing arguments are what sets this layout apart from Ok; the case that
        // presses Cancel runs on it.
        return Box::ShowMessage("Title", "Text", std::move(callback), false, true);
    case Layout::YesNo:
        return Box::CheckMessage("Title", "Text", std::move(callback));
    case Layout::Gold:
        return Box::ShowGoldMessage("Title", "Text", "50", std::move(callback));
    case Layout::Money:
        return Box::ShowMoneyMessage("Title", "Text", "900", std::move(callback));
    case Layout::Permission:
        return Box::ShowPermissionMessage("Title", "Text", std::move(callback));
    }
    // Reached just for a value outside the enumerators, since each case returns.
    return nullptr;
}

// Calls the handler method directly, not through a screen click, so a handler can also run where
// its button is hidden. Gold with Ok is such a case: the layout test finds the OK button inactive
// there, yet the handler still answers No.
void Press(Box& box, Handler handler) {
    switch (handler) {
    case Handler::Ok:
        box.OnOKButtonClick();
        break;
    case Handler::No:
        box.OnNOButtonClick();
        break;
    case Handler::Cancel:
        box.OnCancelClick();
        break;
    case Handler::Gold:
        box.OnGoldButtonClick();
        break;
    case Handler::Continue:
        box.OnContinueButtonClick();
        break;
    case Handler::ReSet:
        box.OnReSetButtonClick();
        break;
    }
}

// One press and its answer. The handler alone does not decide the result, the layout does too, so
// a case needs both.
struct AnswerCase {
    Layout layout;
    Handler handler;
    Result expected;
};

class MessageBoxAnswerTest : public MessageBoxTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MessageBoxAnswerTest, EachHandlerAnswersItsResultOnceAndTheBoxGoes) {
    // The fake page is set before the box opens, so that a ReSet press finds it and raises its
    // counter.
    auto settings = std::make_shared<gc_test::FakeSystemSettingsPage>();
    Game::ClientServices::Current().Set<Game::SystemSettingsPage>(settings);
    // A reference, not a copy: the counter is read after the presses and must show what they did.
    const int& settingsOpened = settings->opened;
    Box* box = ShowLayout(GetParam().layout, Record());
    ASSERT_NE(box, nullptr);
    Press(*box, GetParam().handler);
    Press(*box, GetParam().handler); // a second press in the same frame only repeats the destruction
    // The whole list is compared, so two presses must leave one entry: Gold with Ok gives {No},
    // not {No, No}.
    EXPECT_EQ(answers, (std::vector<Result>{GetParam().expected}));
    EXPECT_EQ(settingsOpened, GetParam().handler == Handler::ReSet ? 1 : 0);
    Step();
    EXPECT_EQ(LiveBoxes(), 0);
}

// Ok answers Yes in the Ok and YesNo layouts but No in Gold and Money, where the Gold and Continue
// handlers carry the Yes.
INSTANTIATE_TEST_SUITE_P(Layouts, MessageBoxAnswerTest,
                         ::testing::Values(AnswerCase{Layout::Ok, Handler::Ok, Result::Yes},
                                           AnswerCase{Layout::OkCancel, Handler::Cancel, Result::Cancel},
                                           AnswerCase{Layout::YesNo, Handler::Ok, Result::Yes},
                                           AnswerCase{Layout::YesNo, Handler::No, Result::No},
                                           AnswerCase{Layout::Gold, Handler::Gold, Result::Yes},
                                           AnswerCase{Layout::Gold, Handler::No, Result::No},
                                           AnswerCase{Layout::Gold, Handler::Ok, Result::No},
                                           AnswerCase{Layout::Money, Handler::Continue, Result::Yes},
                                           AnswerCase{Layout::Money, Handler::Ok, Result::No},
                                           AnswerCase{Layout::Permission, Handler::ReSet, Result::Yes}));

struct LayoutCase {
    Layout layout;
    // Shown: OK, NO, Gold, Money, Settings.
    std::vector<bool> shown;
    // True for Gold, Money and Permission in the cases below; those layouts also hide the plain OK
    // button.
    bool alwaysOnTop;
};

class MessageBoxLayoutTest : public MessageBoxTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MessageBoxLayoutTest, ShowsTheButtonsOfItsLayout) {
    // An empty callback is enough, as the buttons are read straight after the show and none is
    // pressed.
    Box* box = ShowLayout(GetParam().layout, {});
    ASSERT_NE(box, nullptr);
    std::vector<bool> shown;
    // The order of these members must match the order given at LayoutCase::shown, because the two
    // lists are compared by position. YesNo, for example, yields true, true, false, false, false.
    for (auto* button :
         {&box->CheckOKButton, &box->CheckNOButton, &box->GoldOKButton, &box->MoneyButton, &box->ReSetButton})
        shown.push_back((*button)->activeSelf());
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_EQ(box->IsAlwaysOnTop, GetParam().alwaysOnTop);
    EXPECT_TRUE(box->Mask->activeSelf());
    EXPECT_EQ(box->TitleText->text, "Title");
    EXPECT_EQ(box->ContentText->text, "Text");
}

INSTANTIATE_TEST_SUITE_P(Layouts, MessageBoxLayoutTest,
                         ::testing::Values(LayoutCase{Layout::Ok, {true, false, false, false, false}, false},
                                           LayoutCase{Layout::YesNo, {true, true, false, false, false}, false},
                                           LayoutCase{Layout::Gold, {false, true, true, false, false}, true},
                                           LayoutCase{Layout::Money, {false, true, false, true, false}, true},
                                           LayoutCase{Layout::Permission, {false, true, false, false, true}, true}));

TEST_F(MessageBoxTest, CaptionsComeFromTheTextsAndTheCallersPriceTexts) {
    // Each looked-up text comes back as its key in angle brackets, so a caption proves both that
    // it was looked up and under which key. A caption handed in by the caller, such as "50 gems",
    // stays without brackets.
    gc_test::UseUiTexts([](std::string_view key) { return "<" + std::string(key) + ">"; });
    Box* yesNo = Box::CheckMessage("T", "C", {});
    EXPECT_EQ(yesNo->OKText->text, "<UI_MsgBox_OK>");
    EXPECT_EQ(yesNo->NoText->text, "<UI_MsgBox_Cancel>");
    // The last argument replaces the caption of the NO button; the money box below passes none and
    // falls back to the looked-up one.
    Box* gold = Box::ShowGoldMessage("T", "C", "50 gems", {}, false, "Later");
    EXPECT_EQ(gold->GoldText->text, "50 gems");
    EXPECT_EQ(gold->NoText->text, "Later");
    Box* money = Box::ShowMoneyMessage("T", "C", "900", {});
    EXPECT_EQ(money->MoneyText->text, "900");
    EXPECT_EQ(money->NoText->text, "<UI_MsgBox_Cancel>");
}

TEST_F(MessageBoxTest, TheNewestBoxIsInFrontAndAlwaysOnTopBoxesReturnToTheFront) {
    // A gold box is always on top, a plain message is not, which is the difference this test
    // relies on.
    Box* onTop = Box::ShowGoldMessage("T", "C", "1", {});
    Box* plain = Box::ShowMessage("T", "C");
    // Sibling indices start at 0, so with three children the front one has index 2. Right after
    // its show the plain box holds that place.
    EXPECT_EQ(plain->gameObject().SiblingIndex(), static_cast<int>(canvasObject->ChildCount()) - 1);
    // The on-top box does not win its place back inside the other box's show; it takes a frame.
    Step();
    EXPECT_EQ(onTop->gameObject().SiblingIndex(), static_cast<int>(canvasObject->ChildCount()) - 1);
}

TEST_F(MessageBoxTest, ABoxWithoutCallbackClosesOnAnyButtonAndDoesNotOpenTheSettings) {
    auto settings = std::make_shared<gc_test::FakeSystemSettingsPage>();
    Game::ClientServices::Current().Set<Game::SystemSettingsPage>(settings);
    const int& settingsOpened = settings->opened;
    // With a callback the same press opens the settings once, as the answer cases show. With an
    // empty one the count must stay 0.
    Box::ShowPermissionMessage("T", "C", {})->OnReSetButtonClick();
    Box::ShowMessage("T", "C")->OnOKButtonClick();
    Box::CheckMessage("T", "C")->OnNOButtonClick();
    Step();
    EXPECT_EQ(settingsOpened, 0);
    EXPECT_EQ(LiveBoxes(), 0);
}

TEST_F(MessageBoxTest, DestroyAllBoxAnswersEachKindOfBoxAndLeavesNone) {
    // Empty until a callback runs, so a box that was skipped fails its comparison below.
    std::optional<Result> ok, yesNo, withCancel;
    Box::ShowMessage("T", "C", [&](Result r) { ok = r; });
    Box::CheckMessage("T", "C", [&](Result r) { yesNo = r; });
    // The trailing true gives this box a cancel choice, which is why it is answered with Cancel
    // and not with No.
    Box::ShowGoldMessage(
        "T", "C", "1", [&](Result r) { withCancel = r; }, true);
    EXPECT_TRUE(Box::IsShow());
    // The answers arrive inside this call and can be read at once; the removal of the boxes is
    // checked after a Step.
    Box::DestroyAllBox();
    EXPECT_EQ(ok, Result::Yes);
    EXPECT_EQ(yesNo, Result::No);
    EXPECT_EQ(withCancel, Result::Cancel);
    Step();
    EXPECT_EQ(LiveBoxes(), 0);
    EXPECT_FALSE(Box::IsShow());
}

TEST_F(MessageBoxTest, TheTemplateButtonsCallTheirHandlers) {
    gc_test::ScreenDriver screen(*engine);
    Box* box = Box::CheckMessage("T", "C", Record());
    // Goes through the real button instead of the handler method, so it covers the link between
    // the template's button and its handler.
    ASSERT_TRUE(screen.Press(*box->CheckNOButton->GetComponent<eng::ui::Button>()));
    EXPECT_EQ(answers, (std::vector<Result>{Result::No}));
}

TEST_F(MessageBoxTest, GoesUnderTheFirstFurtherCanvasAndLogsItsTexts) {
    // The canvas is added before the box is shown, because the box gets its parent at the show.
    Game::CanvasControl* further = AddFurtherCanvas("TopCanvas");
    Box* box = Box::ShowMessage("Notice", "The server is busy");
    EXPECT_EQ(box->gameObject().parent(), &further->gameObject());
    EXPECT_TRUE(log.Contains(eng::log::Level::Info, "Notice"));
    EXPECT_TRUE(log.Contains(eng::log::Level::Info, "The server is busy"));
}

TEST_F(MessageBoxTest, NoBoxAndNoCallbackWhenTheTemplateIsMissing) {
    // Puts a list of numbers under the box's resource name, from which no box can be built. The
    // caller learns of it by the null result, and its callback stays uncalled.
    eng::Resources::AddDocument(Box::Name, "[1, 2]");
    EXPECT_EQ(Box::ShowMessage("T", "C", Record()), nullptr);
    Step();
    EXPECT_TRUE(answers.empty());
}

struct AutoCase {
    Box::AutoAnswerMode mode;
    Layout layout;
    // Empty means that no answer is expected, as in mode None, where the box goes on waiting.
    std::optional<Result> expected;
};

class MessageBoxAutoAnswerTest : public MessageBoxTest, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(MessageBoxAutoAnswerTest, AHeadlessRunAnswersAfterOneFrame) {
    gc_test::AnswerBoxes(GetParam().mode);
    // The Permission case answers Yes, which goes along with opening the settings page, so a fake
    // stands ready to take that.
    Game::ClientServices::Current().Set<Game::SystemSettingsPage>(std::make_shared<gc_test::FakeSystemSettingsPage>());
    ShowLayout(GetParam().layout, Record());
    // The answer must not come inside the show call; the caller gets the box back first.
    EXPECT_TRUE(answers.empty());
    Step(2);
    if (GetParam().expected) {
        EXPECT_EQ(answers, (std::vector<Result>{*GetParam().expected}));
    } else {
        EXPECT_TRUE(answers.empty());
    }
}

// Mode No still answers Yes for the Ok layout, which offers no NO button, while YesNo and Money
// answer No.
INSTANTIATE_TEST_SUITE_P(Answers, MessageBoxAutoAnswerTest,
                         ::testing::Values(AutoCase{Box::AutoAnswerMode::None, Layout::YesNo, std::nullopt},
                                           AutoCase{Box::AutoAnswerMode::Yes, Layout::Ok, Result::Yes},
                                           AutoCase{Box::AutoAnswerMode::No, Layout::Ok, Result::Yes},
                                           AutoCase{Box::AutoAnswerMode::Yes, Layout::YesNo, Result::Yes},
                                           AutoCase{Box::AutoAnswerMode::No, Layout::YesNo, Result::No},
                                           AutoCase{Box::AutoAnswerMode::Yes, Layout::Gold, Result::Yes},
                                           AutoCase{Box::AutoAnswerMode::No, Layout::Money, Result::No},
                                           AutoCase{Box::AutoAnswerMode::Yes, Layout::Permission, Result::Yes}));

} // namespace ui_toolkit_test
