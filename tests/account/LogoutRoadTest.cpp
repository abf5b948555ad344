/*
 * Presses the buttons of the logout panel for a guest, a bound account and an account without
 * binding records, and checks what is left of the saved login. OpenPanel holds an account, saves
 * it and opens the panel, so it has to run before a button is pressed. The last test goes one step
 * further and starts the next login's sign-in step, to see whether the choice panel appears.
 */
#include <gtest/gtest.h>

#include <string>

#include "account/PendrixControl.h"
#include "account/SignInFixture.h"
#include "account/ui/LoginUIControl.h"
#include "account/ui/LogoutPanel.h"
#include "account/ui/PendrixLoginPanel.h"
#include "core/SavedLogin.h"
#include "core/client/GameControlLogin.h"
#include "support/ScreenDriver.h"

namespace {

using Game::GameControlLogin;
using Game::LogoutPanel;
using Game::SavedLogin;

// A logged-in account (saved under server "1") with the settings screen's logout panel open.
class LogoutRoadTest : public account_test::SignInTest {
protected:
    // The argument decides the kind of account: Bound("") makes a guest, Bound("fb-1") an account
    // tied to the social network, and null one with no binding records.
    void OpenPanel(std::shared_ptr<Game::SocialInfo> socialInfo) {
        HoldAccount("100001", std::move(socialInfo));
        SavedLogin::SetSavedDBID("1");
        SavedLogin::SetSavedID("100001");
        LogoutPanel::ShowPanel();
        ASSERT_TRUE(RunFor([&] { return (panel = Active<LogoutPanel>()) != nullptr; }));
    }
    void PressLogout() { ASSERT_TRUE(screen.Press(*panel->LogoutButton)); }
    // A logout shows in the save: the account id is emptied.
    bool LoggedOut() const { return SavedLogin::SavedID().empty(); }

    gc_test::ScreenDriver screen{*engine};
    LogoutPanel* panel = nullptr;
};

TEST_F(LogoutRoadTest, AGuestIsWarnedAndNoKeepsTheLogin) {
    OpenPanel(Bound(""));
    PressLogout();
    Game::MessageBoxControl* warning = BoxWith("UI_Account_GuestLogoutWarning");
    ASSERT_NE(warning, nullptr);
    warning->OnNOButtonClick();
    // The condition is never true, so this just lets half a second pass. A logout that came late
    // would then be caught by the checks below.
    RunFor([] { return false; }, 0.5);
    EXPECT_FALSE(LoggedOut());
    EXPECT_EQ(backToLogin, 0);
    EXPECT_FALSE(Game::LoginUIControl::IsReEnter);
    EXPECT_EQ(loginReturn->reEnterRequests, 0);
}

TEST_F(LogoutRoadTest, AGuestWhoConfirmsIsLoggedOut) {
    OpenPanel(Bound(""));
    PressLogout();
    ASSERT_NE(BoxWith("UI_Account_GuestLogoutWarning"), nullptr);
    BoxWith("UI_Account_GuestLogoutWarning")->OnOKButtonClick();
    EXPECT_TRUE(LoggedOut());
    EXPECT_EQ(backToLogin, 1);
}

TEST_F(LogoutRoadTest, AnAccountBoundToTheSocialNetworkLogsOutWithoutAWarning) {
    bool loggedIn = false;
    // Signs in to the social network for real on the fake, so that the later check for a
    // signed-out state proves that the logout did it.
    social->Login({"public_profile"}, [&](const std::string&, const eng::device::SocialLogin&) { loggedIn = true; });
    ASSERT_TRUE(RunFor([&] { return loggedIn; }));
    OpenPanel(Bound("fb-1"));
    PressLogout();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(LoggedOut());
    EXPECT_TRUE(Control().IsSDKChangeAccount);
    EXPECT_EQ(loginReturn->reEnterRequests, 1) << "the login screen is asked to re-enter";
    EXPECT_FALSE(social->IsLoggedIn());
    EXPECT_EQ(backToLogin, 1);
}

// Null records are not treated as a guest's empty ones: there is no warning, and the saved login
// stays.
TEST_F(LogoutRoadTest, AnAccountWithoutBindingRecordsDoesNothing) {
    OpenPanel(nullptr);
    PressLogout();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(LoggedOut());
    EXPECT_EQ(backToLogin, 0);
}

struct NextLoginCase {
    const char* name;
    bool logout; // else return to login
    bool choiceShown;
};

class NextLoginTest : public LogoutRoadTest, public ::testing::WithParamInterface<NextLoginCase> {};

TEST_P(NextLoginTest, TheNextLoginShowsTheChoicePanelOnlyAfterALogout) {
    const NextLoginCase& c = GetParam();
    OpenPanel(Bound("fb-1"));
    ASSERT_TRUE(screen.Press(c.logout ? *panel->LogoutButton : *panel->ReturnToLoginButton));
    EXPECT_EQ(backToLogin, 1);
    EXPECT_EQ(Control().IsSDKChangeAccount, c.logout);
    // The logout asks the login screen's way back for the re-entry; the return to login sets it on the screen.
    if (c.logout)
        EXPECT_EQ(loginReturn->reEnterRequests, 1);
    else
        EXPECT_TRUE(Game::LoginUIControl::IsReEnter);

    bool stepEnded = false;
    // The lambda captures nothing and takes its state as parameters, because a coroutine frame
    // keeps its parameters but not the captures of the lambda.
    auto step = [](Game::GameControl& control, bool& ended) -> eng::Routine {
        co_yield Game::PendrixControl::CoInit(control);
        ended = true;
    };
    Control().StartCoroutine(step(Control(), stepEnded));
    // The result is ignored on purpose. After a logout the step waits for the player at the choice
    // panel, so the two seconds run out without stepEnded being set.
    RunFor([&] { return stepEnded; }, 2);
    auto* choice = Active<Game::PendrixLoginPanel>();
    EXPECT_EQ(choice != nullptr, c.choiceShown);
    // The step either ends or waits at the panel. After a return to login it must end by itself,
    // with the panel not shown.
    EXPECT_EQ(stepEnded, !c.choiceShown);
}

INSTANTIATE_TEST_SUITE_P(Roads, NextLoginTest,
                         ::testing::Values(NextLoginCase{"Logout", true, true},
                                           NextLoginCase{"ReturnToLogin", false, false}),
                         [](const ::testing::TestParamInfo<NextLoginCase>& p) { return std::string(p.param.name); });

} // namespace
