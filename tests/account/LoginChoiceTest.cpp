/*
 * Drives the sign-in choice from the coroutine that waits for it to the LoginInfo it leaves
 * behind. A test scripts the fake platform or social service first, then opens the panel, presses
 * a button and runs frames until the step ends or a message box appears. Two signals tell the
 * outcome: the ended flag, set once Init() returns, and the control's LoginInfo, which stays null
 * while no choice has been made. Further tests cover the paths on which the panel is never shown.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "account/PendrixControl.h"
#include "account/SignInFixture.h"
#include "account/data/LoginInfo.h"
#include "account/ui/PendrixLoginPanel.h"
#include "core/MiscSetting.h"
#include "core/SavedLogin.h"
#include "core/client/GameControlLogin.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "support/ScreenDriver.h"

namespace {

using Game::PendrixLoginPanel;

// The login-choice step of a device without a saved account, with its panel open.
class LoginChoiceTest : public account_test::SignInTest {
protected:
    // Returns void because gtest's fatal assertions can only be used in void functions. Services
    // must be scripted before the button press that uses them.
    void StartChoice() {
        Game::SavedLogin::SetSavedDBID("1");
        pendrix = Game::PendrixControl::Instance();
        Control().StartCoroutine(Run(*pendrix, ended));
        ASSERT_TRUE(RunFor([&] { return (panel = Active<PendrixLoginPanel>()) != nullptr; }));
    }
    // Static, with what it needs passed by reference, so the coroutine holds no pointer to the
    // fixture. Both references must outlive the coroutine.
    static eng::Routine Run(Game::PendrixControl& control, bool& done) {
        co_yield control.Init();
        done = true;
    }
    void Press(eng::Ref<eng::ui::Button>& button) { ASSERT_TRUE(screen.Press(*button)); }
    // The panel pointer is null until StartChoice() has found the panel, so it is tested first.
    bool PanelOpen() const { return panel && panel->gameObject().activeInHierarchy(); }

    gc_test::ScreenDriver screen{*engine};
    Game::PendrixControl* pendrix = nullptr;
    PendrixLoginPanel* panel = nullptr;
    bool ended = false;
};

TEST_F(LoginChoiceTest, WithoutItsTemplateTheChoiceGoesOnAsAGuestInsteadOfWaiting) {
    // Puts a document that cannot be built under the panel's name. The cache is cleared so that a
    // template loaded earlier is not used in its place.
    ASSERT_TRUE(eng::Resources::AddDocument(PendrixLoginPanel::Name, "not a template"));
    eng::Resources::ClearCache();
    // Must exist before the coroutine starts, or the error logged on the way would not be
    // captured.
    eng::log::Capture capture;
    Game::SavedLogin::SetSavedDBID("1");
    pendrix = Game::PendrixControl::Instance();
    Control().StartCoroutine(Run(*pendrix, ended));
    EXPECT_TRUE(RunFor([&] { return ended; }));
    ASSERT_TRUE(pendrix->LoginInfo);
    EXPECT_EQ(pendrix->LoginInfo->AID, "");
    EXPECT_FALSE(pendrix->LoginInfo->HasGoogle());
    EXPECT_TRUE(capture.HasError("going on as a guest"));
    // Assets outlive the test, so the bad document and its cached copy are removed for the tests
    // that follow.
    eng::Resources::RemoveMemoryAsset(PendrixLoginPanel::Name);
    eng::Resources::ClearCache();
}

TEST_F(LoginChoiceTest, APlatformSignInChoiceKeepsTheSignedInIdAndEndsTheStep) {
    games->account.playerId = "g-user-1";
    StartChoice();
    Press(panel->GoogleButton);
    ASSERT_TRUE(RunFor([&] { return ended; }));
    EXPECT_FALSE(PanelOpen());
    ASSERT_TRUE(pendrix->LoginInfo);
    EXPECT_EQ(pendrix->LoginInfo->GoogleID, std::optional<std::string>("g-user-1"));
    // Only the platform id is known at this point; AID stays empty, and DBID is the value
    // StartChoice() saved.
    EXPECT_EQ(pendrix->LoginInfo->AID, "");
    EXPECT_EQ(pendrix->LoginInfo->DBID, "1");
}

TEST_F(LoginChoiceTest, AFailedPlatformSignInKeepsThePanelOpenWithItsMessage) {
    games->signInError = "status 12";
    StartChoice();
    Press(panel->GoogleButton);
    ASSERT_TRUE(RunFor([&] { return BoxWith("UI_Login_GoogleSignInFail") != nullptr; }));
    // The condition is never true, so this runs out the full time and gives a wrongly ended step
    // the chance to show itself.
    RunFor([] { return false; }, 0.5);
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(ended);
    EXPECT_FALSE(pendrix->LoginInfo);
}

TEST_F(LoginChoiceTest, ASocialLoginWithoutAnIdShowsItsFailureAndTheNoLinkMessageAndKeepsThePanelOpen) {
    social->script.loginError = "refused";
    StartChoice();
    Press(panel->FacebookButton);
    // Waits for the second message; the box with the first must still be there, which the next
    // check relies on.
    ASSERT_TRUE(RunFor([&] { return BoxWith("UI_Store_NoLinkFB") != nullptr; }));
    EXPECT_NE(BoxWith("UI_Friend_FBFail"), nullptr);
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(ended);
}

TEST_F(LoginChoiceTest, ASocialChoiceKeepsTheIdAndName) {
    social->script.login.userId = "fb-77";
    social->script.profile.name = "Seven";
    StartChoice();
    Press(panel->FacebookButton);
    ASSERT_TRUE(RunFor([&] { return ended; }));
    ASSERT_TRUE(pendrix->LoginInfo);
    EXPECT_EQ(pendrix->LoginInfo->FBID, std::optional<std::string>("fb-77"));
    EXPECT_EQ(pendrix->LoginInfo->FBName, std::optional<std::string>("Seven"));
    EXPECT_FALSE(pendrix->LoginInfo->GoogleID);
}

TEST_F(LoginChoiceTest, AGuestMustConfirmAndNoLeavesThePanelOpen) {
    StartChoice();
    Press(panel->GuestButton);
    ASSERT_NE(BoxWith("UI_Login_NoBinding"), nullptr);
    // Declining closes only the question. The step keeps waiting, so the same button can be
    // pressed again below.
    BoxWith("UI_Login_NoBinding")->OnNOButtonClick();
    RunFor([] { return false; }, 0.5);
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(ended);

    Press(panel->GuestButton);
    ASSERT_NE(BoxWith("UI_Login_NoBinding"), nullptr);
    BoxWith("UI_Login_NoBinding")->OnOKButtonClick();
    ASSERT_TRUE(RunFor([&] { return ended; }));
    ASSERT_TRUE(pendrix->LoginInfo);
    // A guest is recorded as a LoginInfo with neither id set, which differs from the null
    // LoginInfo of an unfinished choice.
    EXPECT_FALSE(pendrix->LoginInfo->FBID);
    EXPECT_FALSE(pendrix->LoginInfo->GoogleID);
}

TEST_F(LoginChoiceTest, WithASavedAccountTheStepEndsAtOnceAndKeepsAnEarlierChoice) {
    Game::SavedLogin::SetSavedDBID("1");
    // The saved account id is what makes the step skip the panel; the other tests here save only
    // the DBID.
    Game::SavedLogin::SetSavedID("100001");
    pendrix = Game::PendrixControl::Instance();
    pendrix->LoginInfo = std::make_shared<Game::LoginInfo>();
    pendrix->LoginInfo->GoogleID = "G-earlier";
    Control().StartCoroutine(Run(*pendrix, ended));
    // The short limit is part of the check: the step must not wait for input.
    EXPECT_TRUE(RunFor([&] { return ended; }, 0.1));
    EXPECT_EQ(Active<PendrixLoginPanel>(), nullptr);
    Game::LoginInfo info;
    // Copies the kept choice into a request that starts out blank, so the earlier id reaches the
    // next login.
    Game::PendrixControl::OnSetLoginInfo(info);
    EXPECT_EQ(info.AID, "");
    EXPECT_EQ(info.GoogleID, std::optional<std::string>("G-earlier"));
}

TEST_F(LoginChoiceTest, ThePortalEditionNeverShowsTheChoice) {
    Game::MiscSetting::Instance().CanNalvexLogin = true;
    bool done = false;
    // The lambda captures nothing and takes references as parameters, because a coroutine's
    // captures live in the lambda object and not in its frame.
    auto step = [](Game::GameControl& control, bool& d) -> eng::Routine {
        co_yield Game::PendrixControl::CoInit(control);
        d = true;
    };
    Control().StartCoroutine(step(Control(), done));
    EXPECT_TRUE(RunFor([&] { return done; }, 0.1));
    // Asks through Existing() because the point is that no control was made; Instance() is how the
    // other tests obtain one.
    EXPECT_EQ(Game::PendrixControl::Existing(), nullptr);
}

} // namespace
