/*
 * Tests the South Asia sign-in SDK controller against a scripted Java bridge: what it sends to
 * Java, what it takes back and what it writes into the login request. The fixture turns the
 * bridge's recorded calls into plain lists, so a test can compare both the choice and the order of
 * SDK calls. Answers travel the other way, either through the callback proxy or by calling the
 * controller's callbacks directly. Tests that run the sign-in coroutine advance it with RunFor
 * until the expected call or panel appears, and answer then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/FennockAndroidPluginCallback.h"
#include "account/FennockControl.h"
#include "account/SignInFixture.h"
#include "account/data/LoginInfo.h"
#include "account/ui/FennockLoginPanel.h"
#include "core/MiscSetting.h"
#include "core/SavedLogin.h"
#include "core/client/GameControlLogin.h"
#include "engine/base/Log.h"
#include "engine/device/FakeApplication.h"
#include "support/ScreenDriver.h"

namespace {

using eng::device::FakeJavaBridge;
using Game::FennockControl;

// The South Asia edition on an Android device whose Java side is the scriptable bridge.
class FennockControlTest : public account_test::SignInTest {
protected:
    FennockControlTest() { Game::MiscSetting::Instance().GameArea = Game::GameArea::SouthAsia; }

    FennockControl& Fennock() { return *FennockControl::Instance(); }
    // The SDK manager methods called, in order.
    std::vector<std::string> SdkCalls() {
        std::vector<std::string> methods;
        // Filtering by call kind and class leaves out other bridge traffic, so whole lists can be
        // compared with ==.
        for (const auto& call : java->calls())
            if (call.kind == FakeJavaBridge::CallKind::CallStatic && call.className == FennockControl::SDKManagerClass)
                methods.push_back(call.member);
        return methods;
    }
    // Collects the first argument of each TrackLevelAchieved call, which arrives as text: level 4
    // is reported as "4".
    std::vector<std::string> LevelReports() {
        std::vector<std::string> levels;
        for (const auto& call : java->CallsTo("TrackLevelAchieved"))
            if (!call.args.empty()) levels.push_back(std::get<std::string>(call.args[0]));
        return levels;
    }
    // Java's side: the SDK reports a signed-in user through the proxy.
    void JavaLoginSuccess(const std::string& user, const std::string& name) {
        // The proxy must exist before Java can answer, so wait for a Login call first. A failed
        // ASSERT leaves this helper, not the calling test.
        ASSERT_TRUE(Fennock().FennockAndroidPluginCallback);
        java->InvokeProxy(Fennock().FennockAndroidPluginCallback->Proxy(), "onLoginSuccess",
                          {std::string("secret-token"), user, name});
    }
};

struct LevelCase {
    const char* name;
    Game::GameArea area;
    int oldLevel;
    int newLevel;
    std::vector<std::string> reported;
};

class FennockLevelTest : public FennockControlTest, public ::testing::WithParamInterface<LevelCase> {};

// The range leaves out the old level and includes the new one: 3 to 6 reports 4, 5 and 6, and 5 to
// 5 reports nothing.
TEST_P(FennockLevelTest, ReportsEachLevelAfterTheOldOneUpToTheNewOneInOrder) {
    Game::MiscSetting::Instance().GameArea = GetParam().area;
    FennockControl::OnLevelChange(GetParam().oldLevel, GetParam().newLevel);
    EXPECT_EQ(LevelReports(), GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, FennockLevelTest,
    ::testing::Values(LevelCase{"JumpFromThreeToSix", Game::GameArea::SouthAsia, 3, 6, {"4", "5", "6"}},
                      LevelCase{"SameLevel", Game::GameArea::SouthAsia, 5, 5, {}},
                      LevelCase{"OutsideTheEdition", Game::GameArea::Global, 3, 6, {}}),
    [](const ::testing::TestParamInfo<LevelCase>& p) { return std::string(p.param.name); });

TEST_F(FennockControlTest, WithoutAnSdkUserOnlyTheEditionGatedCallsGoOut) {
    // Java would answer true here, so the false expected below shows that Java's answer is not
    // used without an SDK user.
    java->Script(FennockControl::SDKManagerClass, "IsGuestPlayer", eng::device::JavaValue(true));
    FennockControl::OnLevelChange(1, 2);
    FennockControl::TrackLogin();
    FennockControl::TrackCreateCharacter();
    EXPECT_FALSE(FennockControl::IsGuestPlayerButton());
    Fennock().OpenBindAccount();
    FennockControl::SDKOpenSDKPage();
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"TrackLevelAchieved", "OpenSDKPage"}));

    Game::LoginInfo info;
    info.AID = "100001";
    FennockControl::OnSetLoginInfo(info);
    EXPECT_EQ(info.AID, "100001");
    EXPECT_FALSE(info.DrelvoID);
}

// The SDK user id replaces the other identities: AID becomes empty, and GoogleID becomes an empty
// string that is present, not a missing value.
TEST_F(FennockControlTest, ASignedInUserGoesIntoTheLoginRequestInPlaceOfTheAccountId) {
    Fennock().onLoginSuccess("secret-token", "sdk-7", "Ann");
    Game::LoginInfo info;
    info.AID = "100001";
    info.GoogleID = "g-1";
    FennockControl::OnSetLoginInfo(info);
    EXPECT_EQ(info.AID, "");
    EXPECT_EQ(info.GoogleID, std::optional<std::string>(""));
    EXPECT_EQ(info.DrelvoID, std::optional<std::string>("sdk-7"));
    EXPECT_EQ(info.Token, std::optional<std::string>("secret-token"));
}

struct IosCase {
    const char* text;
    std::string userId;
    std::string token;
    std::string userName;
};

class FennockIosTest : public FennockControlTest, public ::testing::WithParamInterface<IosCase> {};

TEST_P(FennockIosTest, SplitsTheAnswerIntoUserTokenAndName) {
    Fennock().onLoginSuccessIOS(GetParam().text);
    EXPECT_EQ(Fennock().UserID, GetParam().userId);
    EXPECT_EQ(Fennock().Token, GetParam().token);
    EXPECT_EQ(Fennock().UserName, GetParam().userName);
}

// Fields are split at commas by position: missing ones stay empty, and a fourth is dropped, so
// "u1,t1,Ann,extra" still gives the name Ann.
INSTANTIATE_TEST_SUITE_P(Answers, FennockIosTest,
                         ::testing::Values(IosCase{"u1", "u1", "", ""}, IosCase{"u1,t1", "u1", "t1", ""},
                                           IosCase{"u1,t1,Ann", "u1", "t1", "Ann"},
                                           IosCase{"u1,t1,Ann,extra", "u1", "t1", "Ann"}));

// Two users are turned down and the third is accepted, so one run of Init has to pass through
// login, panel and logout twice before it ends.
TEST_F(FennockControlTest, ChangingAccountTwiceLogsOutOfTheSdkBeforeEachNewLogin) {
    eng::log::Capture log;
    gc_test::ScreenDriver screen(*engine);
    Game::SavedLogin::SetSavedDBID("1");
    Game::SavedLogin::SetSavedID("100001");
    bool ended = false;
    // The coroutine gets its references as parameters, which are kept in its frame; captures would
    // live in the lambda object and depend on its lifetime.
    auto run = [](FennockControl& f, bool& done) -> eng::Routine {
        co_yield f.Init();
        done = true;
    };
    Fennock().StartCoroutine(run(Fennock(), ended));

    for (const char* user : {"sdk-1", "sdk-2", "sdk-3"}) {
        // The last call being Login marks a new pass: after a change of account the list ends in
        // Logout until the controller asks again.
        ASSERT_TRUE(RunFor([&] { return !SdkCalls().empty() && SdkCalls().back() == "Login"; }));
        JavaLoginSuccess(user, std::string("Name of ") + user);
        Game::FennockLoginPanel* panel = nullptr;
        // Waiting for Callback as well as for the panel makes sure that a press has a receiver.
        ASSERT_TRUE(RunFor([&] {
            panel = Active<Game::FennockLoginPanel>();
            return panel && panel->Callback;
        }));
        EXPECT_EQ(panel->UserName->text, std::string("Name of ") + user);
        if (std::string(user) == "sdk-3") {
            ASSERT_TRUE(screen.Press(*panel->OKButton));
        } else {
            ASSERT_TRUE(screen.Press(*panel->ChangeAccountButton));
            ASSERT_TRUE(RunFor([&] { return SdkCalls().back() == "Logout"; }));
            EXPECT_TRUE(Game::SavedLogin::SavedID().empty());
            EXPECT_FALSE(Control().IsSDKChangeAccount); // consumed by the next pass
        }
    }
    ASSERT_TRUE(RunFor([&] { return ended; }));
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"Login", "Logout", "Login", "Logout", "Login", "TrackLogin"}));
    EXPECT_EQ(Fennock().UserID, "sdk-3");
    EXPECT_EQ(Fennock().Token, "secret-token");
    // The capture was opened before the coroutine started, so this covers the log of the whole
    // sign-in, token answers included.
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find("secret-token"), std::string::npos);
    // The proxy was handed to each login.
    for (const auto& call : java->CallsTo("Login")) {
        ASSERT_EQ(call.args.size(), 2u);
        EXPECT_EQ(std::get<std::string>(call.args[0]), "Test");
        EXPECT_EQ(std::get<eng::device::JavaObject>(call.args[1]), Fennock().FennockAndroidPluginCallback->Proxy());
    }
}

TEST_F(FennockControlTest, ACancelledSdkLoginOffersToQuitAndNoStartsTheLoginAgain) {
    Fennock().StartCoroutine(Fennock().Init());
    ASSERT_TRUE(RunFor([&] { return SdkCalls() == std::vector<std::string>{"Login"}; }));
    java->InvokeProxy(Fennock().FennockAndroidPluginCallback->Proxy(), "onLoginCancel");
    ASSERT_TRUE(RunFor([&] { return BoxWith("UI_MsgBox_ExitGame") != nullptr; }));
    EXPECT_TRUE(Control().QuitGameMsgBox);
    BoxWith("UI_MsgBox_ExitGame")->OnNOButtonClick();
    // The second Login is expected straight after the No click, without advancing a frame.
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"Login", "Login"}));
    EXPECT_FALSE(Control().QuitGameMsgBox);
    EXPECT_FALSE(application->QuitRequested());
}

} // namespace
