/*
 * Opens the rating prompt and the ticket popup and presses their controls. A fake application
 * stands in for the system browser and records the addresses it is asked to open, and a counter
 * records how often the prompt was hidden. Address and fake are set in the fixture's constructor,
 * so they are in place before a test opens a screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MiscSetting.h"
#include "engine/core/GameObject.h"
#include "engine/device/FakeApplication.h"
#include "engine/device/ServicesOverride.h"
#include "shops/ui/BuySummonTicketPopupUIControl.h"
#include "shops/ui/CommentUIControl.h"
#include "support/client/FakeSettings.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::CommentUIControl;

// The rating prompt over a fake system browser and a store page address.
class CommentPromptTest : public gc_test::ScreenTest {
protected:
    CommentPromptTest() {
        gc_test::UseSetting<Game::MiscSetting>();
        Game::MiscSetting::Instance().NalvexStoreURL = "https://store.example.com/game";
        device.services().SetApplication(app);
    }
    CommentUIControl* Open() {
        // The hide action is attached as the panel is handed over, before a test can press a
        // button. It counts in a member and not in a local, because it runs long after this method
        // has returned.
        CommentUIControl::ShowPanel([&](CommentUIControl* panel) {
            if (panel) panel->onDisable = [this] { ++hidden; };
        });
        return OpenedPanel<CommentUIControl>();
    }

    eng::device::ServicesOverride device;
    std::shared_ptr<eng::device::FakeApplication> app = std::make_shared<eng::device::FakeApplication>();
    int hidden = 0;
};

// One answer to the prompt, with the addresses the browser must have received afterwards; an empty
// list means that nothing may be opened.
struct AnswerCase {
    const char* name;
    bool ok;
    std::vector<std::string> opened;
};

// Takes the parameter through WithParamInterface, because TestWithParam would bring in a second
// test base class beside the one from the fixture.
class CommentAnswerTest : public CommentPromptTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(CommentAnswerTest, EitherAnswerHidesThePromptAndOnlyOKOpensTheStorePage) {
    CommentUIControl* prompt = Open();
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(prompt->OKButton && prompt->NOButton);
    ASSERT_TRUE(Screen().Press(GetParam().ok ? *prompt->OKButton : *prompt->NOButton));
    EXPECT_FALSE(prompt->gameObject().activeSelf());
    // Exactly one hide is expected, so an answer that hid the prompt twice would fail here.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(app->openedUrls(), GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(, CommentAnswerTest,
                         ::testing::Values(AnswerCase{"OK", true, {"https://store.example.com/game"}},
                                           AnswerCase{"NO", false, {}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CommentPromptTest, TheTicketPopupOpensActiveAndItsCloseControlHidesIt) {
    Game::BuySummonTicketPopupUIControl::ShowPanel();
    auto* popup = OpenedPanel<Game::BuySummonTicketPopupUIControl>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->CloseButton, nullptr);
    ASSERT_TRUE(Screen().Press(*popup->CloseButton));
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

} // namespace
