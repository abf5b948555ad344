/*
 * Tests the game-services side of accounts: milestones reached by play, the player id that goes
 * with a login, and the platform sign-in under it. A fake service supplies the outcome; SignIn on
 * the fixture waits for the controller to finish and then records milestone names and ids side by
 * side. The stored settings carry the kill counters and the mark of a failed sign-in, so they
 * outlive a controller and decide what a later one may send. Platform sign-ins answer at a later
 * frame, so tests wait before they read results.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/AccountInstall.h"
#include "account/GoogleSignInControl.h"
#include "account/SignInFixture.h"
#include "account/SocialControl.h"
#include "account/data/AchievementStaticData.h"
#include "account/data/LoginInfo.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/PlatformBridge.h"
#include "engine/base/Log.h"
#include "engine/device/sdk/GameServices.h"
#include "engine/storage/StoredSettings.h"

namespace {

using Game::SocialControl;

class GameServicesTest : public account_test::SignInTest {
protected:
    GameServicesTest() {
        // Two rows belong to the bundle under test and one to another bundle, so a lookup by name
        // alone would wrongly give Lv10 an id.
        Game::AchievementStaticData::InitStaticData("Platform,BundleID,Name,AchievementID\n"
                                                    "GPGS,com.ovik.projects.zhtw,Lv5,ach-lv5\n"
                                                    "GPGS,com.ovik.projects.zhtw,Boss10,ach-boss10\n"
                                                    "GPGS,other.bundle,Lv10,ach-other\n",
                                                    true);
        Game::MiscSetting::Instance().CanGoogleLogin = true;
    }
    // The table is static and would otherwise reach the tests that run after this one.
    ~GameServicesTest() override { Game::AchievementStaticData::Clear(); }

    SocialControl& Social() { return *Control().SocialControl; }
    // Signs in to the game services with the fake's outcome and records every milestone reached from then on.
    void SignIn(const std::string& error = "") {
        games->signInError = error;
        // Cleared first so that the wait ends with this sign-in and not with an earlier one. The
        // flag marks the end of the attempt, whether it succeeded or failed; isAuthenticated tells
        // which.
        Social().isAfterAuthenticate = false;
        Social().Authenticate();
        ASSERT_TRUE(RunFor([&] { return Social().isAfterAuthenticate; }));
        Social().OnReached = [this](const std::string& name, const std::string& id) {
            reached.push_back(name);
            ids.push_back(id);
        };
    }
    std::optional<std::string> LoginGoogleID() {
        Game::LoginInfo info;
        SocialControl::OnSetLoginInfo(info);
        return info.GoogleID;
    }

    std::vector<std::string> reached;
    std::vector<std::string> ids;
};

struct MilestoneCase {
    const char* name;
    std::function<void(SocialControl&)> call;
    std::vector<std::string> expected;
};

class MilestoneTest : public GameServicesTest, public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(MilestoneTest, ReachesTheMilestonesOfTheValueInTableOrder) {
    SignIn();
    GetParam().call(Social());
    EXPECT_EQ(reached, GetParam().expected);
}

// Levels and money are cumulative: 29 reaches the steps up to Lv20, and 99999 stops one short of
// Money100000. Scenes are looked up by id, not by order, so "9" gives Ch1 while "10" gives
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Milestones, MilestoneTest,
    ::testing::Values(
        MilestoneCase{"Level29", [](SocialControl& s) { s.LevelAchievement(29); }, {"Lv5", "Lv10", "Lv15", "Lv20"}},
        MilestoneCase{
            "Level30", [](SocialControl& s) { s.LevelAchievement(30); }, {"Lv5", "Lv10", "Lv15", "Lv20", "Lv30"}},
        MilestoneCase{"Level4", [](SocialControl& s) { s.LevelAchievement(4); }, {}},
        MilestoneCase{"Money99999", [](SocialControl& s) { s.MoneyAchievement(99999); }, {"Money10000"}},
        MilestoneCase{"Money1000000",
                      [](SocialControl& s) { s.MoneyAchievement(1000000); },
                      {"Money10000", "Money100000", "Money1000000"}},
        MilestoneCase{"SceneNine", [](SocialControl& s) { s.SceneFinishAchievement("9"); }, {"Ch1"}},
        MilestoneCase{"SceneSixtyThree", [](SocialControl& s) { s.SceneFinishAchievement("63"); }, {"Ch3H"}},
        MilestoneCase{"SceneNotListed", [](SocialControl& s) { s.SceneFinishAchievement("10"); }, {}}),
    [](const ::testing::TestParamInfo<MilestoneCase>& p) { return std::string(p.param.name); });

// A milestone without a row for this bundle is still reported, with an empty id.
TEST_F(GameServicesTest, MilestoneIdsComeFromTheTableRowsOfTheSettingsBundle) {
    SignIn();
    Social().LevelAchievement(10);
    EXPECT_EQ(reached, (std::vector<std::string>{"Lv5", "Lv10"}));
    EXPECT_EQ(ids, (std::vector<std::string>{"ach-lv5", ""})); // Lv10 has a row only for another bundle
}

TEST_F(GameServicesTest, TheTenthBossKillWhileSignedInReachesBoss10AndKillsWhileSignedOutAreNotCounted) {
    // Starting at 8, the signed-out kill leaves 8, the next two give 9 and 10, and Boss10 is
    // reached at 10. Boss kills leave the MonsterKill counter at 0.
    eng::StoredSettings::Instance().SetInt("BossKill", 8);
    Social().MonsterKillAchievement(true); // signed out
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt("BossKill"), 8);

    SignIn();
    Social().MonsterKillAchievement(true);
    EXPECT_TRUE(reached.empty());
    Social().MonsterKillAchievement(true);
    EXPECT_EQ(reached, std::vector<std::string>{"Boss10"});
    EXPECT_EQ(ids, std::vector<std::string>{"ach-boss10"});
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt("BossKill"), 10);
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt("MonsterKill"), 0);
}

TEST_F(GameServicesTest, KillsToldToThePlatformBridgeTheAccountInstallSetsReachTheGameServices) {
    Game::InstallAccount(Game::ClientServices::Current());
    // With 9 stored, one boss kill is enough to show that the bridge passes the call and its boss
    // flag on. The normal kill before it raises the other counter and reaches nothing.
    eng::StoredSettings::Instance().SetInt("BossKill", 9);
    SignIn();
    Game::PlatformBridge& bridge = Game::ClientServices::Current().Get<Game::PlatformBridge>();
    bridge.MonsterKillAchievement(false);
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt("MonsterKill"), 1);
    EXPECT_TRUE(reached.empty());
    bridge.MonsterKillAchievement(true);
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt("BossKill"), 10);
    EXPECT_EQ(reached, std::vector<std::string>{"Boss10"});
}

TEST_F(GameServicesTest, MilestonesAreNotTakenWhileSignedOut) {
    Social().OnReached = [this](const std::string& name, const std::string&) { reached.push_back(name); };
    Social().LevelAchievement(30);
    Social().MoneyAchievement(1000000);
    EXPECT_TRUE(reached.empty());
}

TEST_F(GameServicesTest, AFailedSignInTurnsTheLoginIdOffForGoodAlsoAfterARestartAndALaterSuccess) {
    // The failure stores 1 under GoogleAuthCancelKey, and CheckCanSocialLogin follows that mark
    // rather than the current sign-in state.
    SignIn("declined");
    EXPECT_FALSE(Social().isAuthenticated);
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt(SocialControl::GoogleAuthCancelKey), 1);
    EXPECT_FALSE(SocialControl::CheckCanSocialLogin());

    // A restart: a new controller, the stored mark stays.
    Control().SocialControl = std::make_unique<SocialControl>();
    // The later success has a real player id to send, so the nullopt below comes from the mark and
    // not from an empty id.
    games->account.playerId = "player-1";
    SignIn();
    ASSERT_TRUE(Social().isAuthenticated);
    // Succeeding again sets nothing back: the login requests still carry no game-services id.
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt(SocialControl::GoogleAuthCancelKey), 1);
    EXPECT_FALSE(SocialControl::CheckCanSocialLogin());
    EXPECT_EQ(LoginGoogleID(), std::nullopt);
}

TEST_F(GameServicesTest, WithoutAFailedSignInTheSignedInPlayerIdGoesWithTheLogin) {
    games->account.playerId = "player-1";
    SignIn();
    ASSERT_TRUE(Social().isAuthenticated);
    EXPECT_EQ(LoginGoogleID(), std::optional<std::string>("player-1"));
}

TEST_F(GameServicesTest, WhileTheCancelMarkIsSetTheSignedInPlayerIdIsNotSent) {
    SignIn();
    // Set after a successful sign-in, which shows that the mark is read when the request is filled
    // in.
    SocialControl::SetIsGoogleAuthCancel(true);
    EXPECT_EQ(LoginGoogleID(), std::nullopt);
}

// The sdk fields are what the fake is told to answer; error and userId are what the caller should
// get, with one of them nullopt in each case.
struct SignInCase {
    const char* name;
    eng::device::Platform platform;
    std::string sdkError;
    std::optional<int> sdkStatusCode;
    std::optional<std::string> error;
    std::optional<std::string> userId;
};

class PlatformSignInTest : public GameServicesTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(PlatformSignInTest, AnswersExactlyOneOfErrorTextAndUserId) {
    const SignInCase& c = GetParam();
    device->platformKind = c.platform;
    games->signInError = c.sdkError;
    games->signInStatusCode = c.sdkStatusCode;
    games->account.playerId = "user-7";
    bool answered = false;
    std::optional<std::string> error, userId;
    Game::GoogleSignInControl::SignIn([&](std::optional<std::string> e, std::optional<std::string> id) {
        answered = true;
        error = e;
        userId = id;
    });
    EXPECT_FALSE(answered); // always at a later frame
    ASSERT_TRUE(RunFor([&] { return answered; }));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(userId, c.userId);
    // The editor gets its fixed id without touching the platform service, so its scripted error
    // has no effect and no sign-in is counted.
    EXPECT_EQ(games->signInCount(), c.platform == eng::device::Platform::Editor ? 0 : 1);
}

// The error text depends on what the service reported: a status code gives "Got Error: 7
// NETWORK_ERROR", text without a code takes the unexpected-exception form, and the cancel constant
// becomes "Canceled".
INSTANTIATE_TEST_SUITE_P(
    Answers, PlatformSignInTest,
    ::testing::Values(SignInCase{"Success", eng::device::Platform::Android, "", std::nullopt, std::nullopt, "user-7"},
                      SignInCase{"Failure", eng::device::Platform::Android, "NETWORK_ERROR", 7,
                                 "Got Error: 7 NETWORK_ERROR", std::nullopt},
                      SignInCase{"FailureWithoutAStatus", eng::device::Platform::Android, "task failed", std::nullopt,
                                 "Got Unexpected Exception?!? task failed", std::nullopt},
                      SignInCase{"Cancel", eng::device::Platform::Android, eng::device::kSignInCancelled, std::nullopt,
                                 "Canceled", std::nullopt},
                      SignInCase{"Editor", eng::device::Platform::Editor, "NETWORK_ERROR", 7, std::nullopt, "G12345"}),
    [](const ::testing::TestParamInfo<SignInCase>& p) { return std::string(p.param.name); });

TEST_F(GameServicesTest, ThePlatformSignInIsSetUpOnceForAnIdTokenOfTheWebClientIdAndLogsIt) {
    eng::log::Capture log;
    Game::MiscSetting::Instance().WebClientID = "web-client-1234.apps";
    // Signing in twice separates the setup, done once, from the sign-in, which is repeated: one
    // configuration, two sign-ins.
    for (int i = 0; i < 2; ++i) {
        bool answered = false;
        Game::GoogleSignInControl::SignIn(
            [&](std::optional<std::string>, std::optional<std::string>) { answered = true; });
        ASSERT_TRUE(RunFor([&] { return answered; }));
    }
    ASSERT_EQ(games->configurations().size(), 1u);
    const auto& configuration = games->configurations()[0];
    EXPECT_EQ(configuration.webClientId, "web-client-1234.apps");
    EXPECT_TRUE(configuration.requestIdToken);
    EXPECT_FALSE(configuration.useGameSignIn);
    EXPECT_EQ(games->signInCount(), 2);
    // The id ships inside the application: the log names it, once.
    int named = 0;
    for (const auto& entry : log.Entries())
        if (entry.message.find("web client id \"web-client-1234.apps\"") != std::string::npos) ++named;
    EXPECT_EQ(named, 1);
}

TEST_F(GameServicesTest, LogoutSignsOutOfThePlatformOnlyInKoreaWithABoundGoogleId) {
    // Returns whether the service still holds the sign-in after SignOut. Each call signs in again
    // first, so the result of an earlier call does not carry over.
    const auto signedInAfterSignOut = [&](Game::GameArea area, const std::string& googleId) {
        Game::MiscSetting::Instance().GameArea = area;
        HoldAccount("100001", Bound("", googleId));
        games->signInError.clear();
        bool done = false;
        games->SignIn(false, [&](const std::string&, const eng::device::SignInAccount&) { done = true; });
        EXPECT_TRUE(RunFor([&] { return done; }));
        Game::GoogleSignInControl::SignOut();
        return games->IsSignedIn();
    };
    // The first two cases each lack one condition, the area or the bound id, so both are needed
    // for the sign-out in the third.
    EXPECT_TRUE(signedInAfterSignOut(Game::GameArea::Global, "g-1"));
    EXPECT_TRUE(signedInAfterSignOut(Game::GameArea::Korea, ""));
    EXPECT_FALSE(signedInAfterSignOut(Game::GameArea::Korea, "g-1"));
}

} // namespace
