/*
 * Checks the guard that ends an unattended run when it would only repeat itself. Boxes are
 * answered from preset texts; a box that returns for the same answer, or refuses the text, makes
 * the guard record a reason, log an error and ask the application to quit. The fixture swaps in a
 * fake application, so the quit is only recorded. Several tests use callbacks that open the next
 * box, which would go on forever without the guard.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UiToolkitTest.h"
#include "engine/device/FakeApplication.h"
#include "engine/device/ServicesOverride.h"
#include "support/client/FakeClientLinks.h"
#include "support/client/FakeConfirm.h"

namespace ui_toolkit_test {

using Game::HeadlessAnswers;
using Game::InputBox;
using Game::MessageBoxControl;

// A headless run with the guard on: boxes are answered by themselves and the application records a quit.
class HeadlessAnswersTest : public UiToolkitTest {
protected:
    // The fake application goes in before the guard is enabled, so a stop finds it in place. UI
    // texts come back as their key in angle brackets, which lets tests look for "<UI_Filter>".
    HeadlessAnswersTest() {
        application = std::make_shared<eng::device::FakeApplication>();
        services.services().SetApplication(application);
        gc_test::UseUiTexts([](std::string_view key) { return "<" + std::string(key) + ">"; });
        gc_test::Answer(Game::MessageBoxControl::PanelName, "yes");
        HeadlessAnswers::SetEnabled(true);
    }

    // A name box whose answer the "server" refuses with an OK box that asks again, as the login's name entry does.
    void AskForName() {
        // Every accepted name is recorded and then refused, and closing the refusal opens the name
        // box again. The size of names is therefore the number of rounds.
        InputBox::ShowNoCancelInput("Name", "", [this](const std::optional<std::string>& name) {
            names.push_back(name);
            MessageBoxControl::ShowMessage("Message", "Name in use",
                                           [this](MessageBoxControl::eMessageBoxResult) { AskForName(); });
        });
    }

    bool Stopped() const { return HeadlessAnswers::StopReason().has_value(); }

    eng::device::ServicesOverride services;
    std::shared_ptr<eng::device::FakeApplication> application;
    std::vector<std::optional<std::string>> names;
};

TEST_F(HeadlessAnswersTest, ANameTheServerRefusesIsGivenOnceAndTheRunStopsNamingTheRefusal) {
    gc_test::Answer(Game::InputBox::PanelName, "Tester");
    AskForName();
    ASSERT_TRUE(StepUntil([&] { return Stopped(); }, 30));
    // One entry only: the second name box would get "Tester" again, and the guard stops before
    // giving it.
    EXPECT_EQ(names, (std::vector<std::optional<std::string>>{"Tester"}));
    const std::string& reason = *HeadlessAnswers::StopReason();
    // The reason carries both the repeated answer and the text of the box that refused it, so a
    // log reader sees the cause.
    EXPECT_NE(reason.find("\"Tester\""), std::string::npos) << reason;
    EXPECT_NE(reason.find("Name in use"), std::string::npos) << reason;
    EXPECT_TRUE(application->QuitRequested());
    EXPECT_EQ(application->ExitCode(), HeadlessAnswers::StopExitCode);
    EXPECT_TRUE(log.HasError("headless run stopped"));
    // Nothing is answered once the run has stopped.
    Step(10);
    EXPECT_EQ(names.size(), 1u);
}

// Texts that the box's own rules refuse keep it open: the run stops at once with the box's notice.
struct RefusedTextCase {
    // Becomes the last part of the test name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    const char* text;
    // A piece of the text expected in the stop reason.
    const char* why;
};

class HeadlessRefusedTextTest : public HeadlessAnswersTest, public ::testing::WithParamInterface<RefusedTextCase> {};

TEST_P(HeadlessRefusedTextTest, StopsWithTheRefusalInsteadOfWaitingOnTheOpenBox) {
    gc_test::Answer(Game::InputBox::PanelName, GetParam().text);
    AskForName();
    ASSERT_TRUE(StepUntil([&] { return Stopped(); }, 10));
    // The box refused the text itself, so its callback did not run and the server's refusal was
    // not reached.
    EXPECT_TRUE(names.empty());
    EXPECT_NE(HeadlessAnswers::StopReason()->find(GetParam().why), std::string::npos) << *HeadlessAnswers::StopReason();
    EXPECT_TRUE(application->QuitRequested());
}

// "X" is too short and brings up the filter notice. A blank text makes the box ignore OK without a
// notice, so the guard has to supply its own words, "no text".
INSTANTIATE_TEST_SUITE_P(, HeadlessRefusedTextTest,
                         ::testing::Values(RefusedTextCase{"TooShort", "X", "<UI_Filter>"},
                                           RefusedTextCase{"Blank", " ", "no text"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(HeadlessAnswersTest, ABoxThatComesBackForTheSameAnswerStopsTheRunUnanswered) {
    int answered = 0;
    // The callback calls show again, so show is a std::function captured by reference and must
    // outlive the steps below.
    std::function<void()> show = [&] {
        MessageBoxControl::ShowMessage("Message", "Network error", [&](MessageBoxControl::eMessageBoxResult) {
            ++answered;
            show();
        });
    };
    show();
    ASSERT_TRUE(StepUntil([&] { return Stopped(); }, 30));
    // The first box is answered; its identical successor is recognised and left alone.
    EXPECT_EQ(answered, 1);
    EXPECT_NE(HeadlessAnswers::StopReason()->find("Network error"), std::string::npos);
    EXPECT_EQ(CountUnder<MessageBoxControl>(*canvasObject, false), 1) << "the repeated box stays unanswered";
}

// Both boxes have the same title and get the same answer. The differing content is enough for the
// guard not to see a repeat.
TEST_F(HeadlessAnswersTest, DifferentBoxesAndAnswersGoOnAndTheLastAnswerIsKept) {
    MessageBoxControl::ShowMessage("Message", "First");
    Step(2);
    MessageBoxControl::ShowMessage("Message", "Second");
    Step(2);
    EXPECT_FALSE(Stopped());
    EXPECT_FALSE(application->QuitRequested());
    ASSERT_TRUE(HeadlessAnswers::LastAnswer().has_value());
    EXPECT_NE(HeadlessAnswers::LastAnswer()->find("Second"), std::string::npos);
}

TEST_F(HeadlessAnswersTest, WithTheGuardOffBoxesRepeatAsTheyAlwaysDid) {
    HeadlessAnswers::SetEnabled(false);
    gc_test::Answer(Game::InputBox::PanelName, "Tester");
    AskForName();
    Step(30);
    // Three rounds prove the loop runs on; the exact number depends on how many frames a round
    // takes.
    EXPECT_GE(names.size(), 3u);
    EXPECT_FALSE(Stopped());
    EXPECT_FALSE(application->QuitRequested());
}

} // namespace ui_toolkit_test
