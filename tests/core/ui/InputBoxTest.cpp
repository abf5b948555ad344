/*
 * Checks the name box, the confirm-by-typing panel and the name filter behind them. OK sends the
 * text through the blank, length and word rules; a refusal leaves the box open, and an accepted
 * text goes to the callback before the box closes. Cancel skips the rules and answers with none.
 * The fixture collects answers and visible notices, so a test can tell a silent refusal from an
 * announced one. The filter tests at the end call the table directly, with fresh services for
 * each.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UiToolkitTest.h"
#include "core/client/CoreRegistration.h"
#include "core/ui/BannedWordCheck.h"
#include "core/ui/InputCheckBox.h"
#include "support/ScreenDriver.h"
#include "support/client/ClientTest.h"
#include "support/client/FakeClientLinks.h"
#include "support/client/FakeConfirm.h"

namespace ui_toolkit_test {

using Game::InputBox;

class InputBoxTest : public UiToolkitTest {
protected:
    InputBoxTest() {
        gc_test::UseUiTexts([](std::string_view key) { return "<" + std::string(key) + ">"; });
        // The box checks typed names against the name-filter table, as core's install sets it.
        Game::InstallCoreTableLinks(Game::ClientServices::Current());
    }
    // The default limit of 20 lies above the longest accepted name, so a text of 14 units reaches
    // the length rule uncut. The result is null if the box cannot be built.
    InputBox* Open(const std::string& content, bool noCancel = false, int limit = 20) {
        auto record = [this](const std::optional<std::string>& text) { answers.push_back(text); };
        return noCancel ? InputBox::ShowNoCancelInput("Name", content, record, {}, {}, "tip", false, limit, true)
                        : InputBox::ShowMessage("Name", content, record, {}, {}, "tip", false, limit, true);
    }
    // The content of the active message boxes, in order.
    std::vector<std::string> Notices() {
        std::vector<std::string> out;
        for (auto* box : canvasObject->GetComponentsInChildren<Game::MessageBoxControl>(false))
            out.push_back(box->ContentText->text);
        return out;
    }
    // Steps one frame before counting, because a closed box leaves the tree only then. Calling it
    // therefore also moves the test forward.
    int LiveInputBoxes() {
        Step();
        return CountUnder<InputBox>(*canvasObject);
    }
    std::vector<std::optional<std::string>> answers;
};

struct LengthCase {
    std::string text;
    bool accepted;
};

class InputBoxLengthTest : public InputBoxTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(InputBoxLengthTest, NamesOfTwoToThirteenUtf16UnitsPass) {
    InputBox* box = Open(GetParam().text);
    // Makes sure the field kept the whole text, or the test would judge a shortened name.
    ASSERT_EQ(box->Input->text(), GetParam().text);
    box->OnConfirm(true);
    if (GetParam().accepted) {
        EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{GetParam().text}));
        EXPECT_TRUE(Notices().empty());
        EXPECT_EQ(LiveInputBoxes(), 0);
    } else {
        // A refused name leaves three traces: no answer, one notice and the box still open for
        // another try.
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(Notices(), (std::vector<std::string>{"<UI_Filter>"}));
        EXPECT_EQ(LiveInputBoxes(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, InputBoxLengthTest,
                         ::testing::Values(LengthCase{"a", false}, LengthCase{"ab", true},
                                           LengthCase{"abcdefghijklm", true}, LengthCase{"abcdefghijklmn", false},
                                           // An emoji is two UTF-16 units: 2 alone, 14 after twelve letters.
                                           LengthCase{"\xF0\x9F\x98\x80", true},
                                           LengthCase{"abcdefghijkl\xF0\x9F\x98\x80", false},
                                           // Thirteen CJK characters: three bytes each, one unit each.
                                           LengthCase{"\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D"
                                                      "\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D"
                                                      "\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D",
                                                      true}));

// One letter would fail the length rule, but false stands for Cancel and the text is not checked.
TEST_F(InputBoxTest, CancelClosesWithNoneEvenWhileTheTextIsInvalid) {
    InputBox* box = Open("a");
    box->OnConfirm(false);
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(LiveInputBoxes(), 0);
}

// Three blanks would satisfy the length rule, so the blank test has to come first. It gives no
// notice, and with the cancel button hidden the box simply stays.
TEST_F(InputBoxTest, ANoCancelBoxIgnoresOkSilentlyWhileTheTextIsBlank) {
    InputBox* box = Open("   ", true);
    EXPECT_FALSE(box->CancelButton->activeSelf());
    box->OnConfirm(true);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(LiveInputBoxes(), 1);
}

// Both names have seven units, so length is not the reason. "my name" fails for its blank, and
// "xadminx" contains "Admin" once case is ignored. Each refusal opens a notice of its own.
TEST_F(InputBoxTest, TheNameFilterRejectsANameWithABlankOrAListedWord) {
    Game::NameFilterStaticData::InitStaticData("ID,Word\n1,Admin\n", true);
    InputBox* box = Open("my name");
    box->OnConfirm(true);
    box->Input->SetText("xadminx");
    box->OnConfirm(true);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"<UI_Filter>", "<UI_Filter>"}));
}

TEST_F(InputBoxTest, SetsUpTheFieldTitleTipAndPriceLine) {
    InputBox* box = Open("Ann", false, 12);
    // A limit other than the default shows that the argument really reaches the field.
    EXPECT_EQ(box->Input->characterLimit, 12);
    EXPECT_EQ(box->Title->text, "Name");
    // The title doubles as the placeholder of the empty field.
    EXPECT_EQ(box->Input->placeholder->text, "Name");
    EXPECT_TRUE(box->Tip->gameObject().activeSelf());
    EXPECT_FALSE(box->RandomButton->activeSelf());
    EXPECT_FALSE(box->CostInfo->activeSelf());
    // The price line stays hidden until a cost is set; setting one also shows it.
    box->SetCost("100");
    EXPECT_TRUE(box->CostInfo->activeSelf());
    EXPECT_EQ(box->CostText->text, "100");
}

// Goes through the buttons instead of calling OnConfirm, so it also covers their wiring in the
// template. CancelButton is an object, so its Button component is fetched first.
TEST_F(InputBoxTest, TheTemplateButtonsConfirmTheTypedTextAndCancel) {
    gc_test::ScreenDriver screen(*engine);
    InputBox* first = Open("");
    ASSERT_TRUE(screen.Type(*first->Input, "Ann"));
    ASSERT_TRUE(screen.Press(*first->OKButton));
    InputBox* second = Open("Bob");
    ASSERT_TRUE(screen.Press(*second->CancelButton->GetComponent<eng::ui::Button>()));
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"Ann", std::nullopt}));
}

TEST_F(InputBoxTest, AHeadlessRunTypesTheNameAndConfirmsAfterOneFrame) {
    gc_test::Answer(Game::InputBox::PanelName, "Hero");
    Open("");
    // The preset answer is not given inside the call, so the caller still gets an open box to work
    // with.
    EXPECT_TRUE(answers.empty());
    Step(2);
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"Hero"}));
}

TEST_F(InputBoxTest, AMissingTemplateAnswersNone) {
    // Replaces the box's template with a document that describes no object, so building the box
    // fails.
    eng::Resources::AddDocument(InputBox::Name, "[]");
    EXPECT_EQ(Open("Ann"), nullptr);
    // The callback gets none before the call returns, the same answer as after Cancel, so a caller
    // is not left waiting.
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
}

TEST_F(InputBoxTest, TheConfirmByTypingPanelWantsTheWordExactly) {
    std::vector<bool> results;
    Game::InputCheckBox::ShowPanel("Type DELETE", "DELETE", [&](bool ok) { results.push_back(ok); });
    // The first showing loads the template over several frames, so the panel can be fetched only
    // after this wait.
    ASSERT_TRUE(StepUntil([&] { return main->IsPanelShow(Game::InputCheckBox::Name); }, 10));
    auto* panel = static_cast<Game::InputCheckBox*>(main->FindPanel(Game::InputCheckBox::Name));
    EXPECT_EQ(panel->Message->text, "Type DELETE");

    // The comparison is case-sensitive. A wrong word brings a notice and leaves the panel open
    // without calling back.
    panel->InputField->SetText("delete");
    panel->OnOK();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"<UI_Account_RemoveConfirnWordError>"}));
    EXPECT_TRUE(panel->gameObject().activeSelf());

    panel->InputField->SetText("DELETE");
    panel->OnOK();
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_FALSE(panel->gameObject().activeSelf());

    // The panel is reused, with what was typed last time.
    Game::InputCheckBox::ShowPanel("Again", "DELETE", [&](bool ok) { results.push_back(ok); });
    // The panel was hidden, not destroyed, so it is found again without a step.
    EXPECT_EQ(main->FindPanel(Game::InputCheckBox::Name), panel);
    EXPECT_EQ(panel->InputField->text(), "DELETE");
    panel->OnCancel();
    // Both showings push into the same list. One new entry means that only the second callback
    // ran.
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

struct FilterCase {
    std::string name;
    bool accepted;
};

class NameFilterTest : public ::testing::TestWithParam<FilterCase>, public gc_test::FreshClientServices {
protected:
    // Row 2 has an empty word, which must be skipped: an empty string is contained in every name,
    // so "Good" would otherwise be refused. Row 3 repeats a word, which must do no harm.
    void SetUp() override { Game::NameFilterStaticData::InitStaticData("ID,Word\n1,Bad\n2,\n3,Bad\n", true); }
};

TEST_P(NameFilterTest, RejectsBlanksAndListedWordsInAnyCase) {
    EXPECT_EQ(Game::NameFilterStaticData::FilterCheck(GetParam().name), GetParam().accepted);
}

// A listed word counts anywhere in the name: "xBADx" becomes "xbadx", which contains "bad". "Ba d"
// does not contain it and fails for the blank alone.
INSTANTIATE_TEST_SUITE_P(Names, NameFilterTest,
                         ::testing::Values(FilterCase{"bad", false}, FilterCase{"xBADx", false},
                                           FilterCase{"Bad", false}, FilterCase{"Good", true},
                                           FilterCase{"Ba d", false}, FilterCase{"Hero", true}));

// The blank rule does not depend on a loaded table, so it holds even in a run where nothing has
// been set up.
TEST(NameFilter, WithBothListsEmptyOnlyABlankIsRejected) {
    gc_test::FreshClientServices run;
    EXPECT_TRUE(Game::NameFilterStaticData::FilterCheck("Anyone"));
    EXPECT_FALSE(Game::NameFilterStaticData::FilterCheck("Any one"));
    EXPECT_FALSE(Game::NameFilterStaticData::FilterCheck(" "));
}

TEST(NameFilter, KeepsDuplicateWordsAndHandsTheLowerCasedNameToTheGeneralCheck) {
    gc_test::FreshClientServices run;
    Game::NameFilterStaticData::InitStaticData("ID,Word\n1,Foo\n1,Bar\n", true);
    // Two rows share id 1. The word list keeps both, while Count, taken by id, is 1.
    EXPECT_EQ(Game::NameFilterStaticData::FilterStringList(), (std::vector<std::string>{"Foo", "Bar"}));
    EXPECT_EQ(Game::NameFilterStaticData::Count(), 1u);
    // Without force, loaded rows stay.
    Game::NameFilterStaticData::InitStaticData("ID,Word\n9,Baz\n", false);
    EXPECT_EQ(Game::NameFilterStaticData::FilterStringList().size(), 2u);

    // Refuses everything and remembers what it was asked, so the test sees both that it was
    // consulted and with which text.
    struct Refusing final : Game::BannedWordCheck {
        std::string seen;
        bool Passes(std::string_view text) override {
            seen = std::string(text);
            return false;
        }
    };
    auto refusing = std::make_shared<Refusing>();
    run.clientServices.Set<Game::BannedWordCheck>(refusing);
    // "HeRo" has no blank and holds neither "Foo" nor "Bar", so the table lets it through and the
    // refusal can only come from the general check.
    EXPECT_FALSE(Game::NameFilterStaticData::FilterCheck("HeRo"));
    EXPECT_EQ(refusing->seen, "hero");
}

} // namespace ui_toolkit_test
