/*
 * Covers the client's side of outside SDKs: the channel sign-in, the analytics and attribution
 * facade, and the advertising ids taken from a server reply. Channel answers arrive as text
 * messages on DrelvoSDKEvents, which splits them and passes the result to its action callbacks;
 * DrelvoSDKControl then decides whether the saved account survives the sign-in. Fakes stand behind
 * the Java calls and both analytics services, so the tests read back what was sent. Several tests
 * also capture the log to check that tokens and keys stay out of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AnalysisEventManager.h"
#include "account/DrelvoSDKControl.h"
#include "account/DrelvoSDKEvents.h"
#include "account/EditionKeySetting.h"
#include "account/SdkKeyManager.h"
#include "account/SignInFixture.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/ChannelRoleInfo.h"
#include "account/data/DBInfo.h"
#include "account/model/AccountManager.h"
#include "core/MiscSetting.h"
#include "core/SavedLogin.h"
#include "core/client/GameControlLogin.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/device/sdk/FakeAnalytics.h"
#include "net/http/WWWManager.h"
#include "support/client/FakeSettings.h"

namespace {

using Game::DrelvoSDKEvents;
using Game::DrelvoSDKUserInfo;

// The SDK component on its object, with its trace and completions recorded.
class ChannelSdkTest : public account_test::SignInTest {
protected:
    // Hooks the component's callbacks up to plain members, so a test sends a message and then
    // reads what came of it.
    ChannelSdkTest() {
        auto* object = eng::GameObject::Create(DrelvoSDKEvents::ObjectName);
        events = object->AddComponent<DrelvoSDKEvents>();
        events->PrintAction = [this](const std::string& text, bool clear) {
            // Clearing comes before the line is added, so the line that asks for it is itself kept
            // in the trace.
            if (clear) trace.clear();
            trace.push_back(text);
        };
        events->LoginAction = [this](const DrelvoSDKUserInfo& user) { login = user; };
        events->LogoutAction = [this] { ++logouts; };
    }
    // Matches a whole line, not a part of one, so the wording of a trace message is checked
    // exactly.
    bool Traced(const std::string& line) const { return std::find(trace.begin(), trace.end(), line) != trace.end(); }

    DrelvoSDKEvents* events = nullptr;
    std::vector<std::string> trace;
    // Empty until LoginAction runs, which keeps "no sign-in" apart from a sign-in with empty
    // fields.
    std::optional<DrelvoSDKUserInfo> login;
    int logouts = 0;
};

// The login message: separators split it, empty parts are dropped before counting.
struct LoginMessageCase {
    const char* name;
    const char* text;
    const char* traceLine;
    // Whether LoginAction must have run; a message that is only traced leaves this false.
    bool signsIn;
    int logouts;
};

class ChannelLoginMessageTest : public ChannelSdkTest, public ::testing::WithParamInterface<LoginMessageCase> {};

TEST_P(ChannelLoginMessageTest, TheLoginMessageFormsAreTracedAndOnlyAFullTrueSignsIn) {
    const auto& c = GetParam();
    // Has to exist before the message is sent, or the log lines written while handling it would be
    // missed.
    eng::log::Capture capture;
    // The handler is found by its name in text, so renaming LoginCallback has to be matched here
    // and by whoever sends the message.
    events->gameObject().SendMessage("LoginCallback", std::string(c.text));
    EXPECT_TRUE(Traced(c.traceLine)) << c.traceLine;
    EXPECT_EQ(login.has_value(), c.signsIn);
    EXPECT_EQ(logouts, c.logouts);
    // Each case that carries a token uses tok-secret, so one search of the trace and one of the
    // log cover them all, refused messages included.
    for (const auto& line : trace)
        EXPECT_EQ(line.find("tok-secret"), std::string::npos) << line;
    for (const auto& entry : capture.Entries())
        EXPECT_EQ(entry.message.find("tok-secret"), std::string::npos);
}

// A sign-in needs TRUE and four more parts. TRUE, c1, u1 and tok-secret make four in total and are
// refused. The case with an empty part has five pieces between its separators, but the empty one
// is dropped, which leaves four again. On success the trace names the channel, the channel id and
// the user id, and leaves the token out.
INSTANTIATE_TEST_SUITE_P(
    Messages, ChannelLoginMessageTest,
    ::testing::Values(
        LoginMessageCase{"Empty", "", "DrelvoSDKManager Login Msg NULL", false, 0},
        LoginMessageCase{"OnlySeparators", "[drelvo@login][drelvo@login]", "DrelvoSDKManager Login Msg NULL", false, 0},
        LoginMessageCase{"TrueWithThreeMore", "TRUE[drelvo@login]c1[drelvo@login]u1[drelvo@login]tok-secret",
                         "DrelvoSDKManager Login Msg Count < 5 !", false, 0},
        LoginMessageCase{"TrueWithAnEmptyPartCountsFour",
                         "TRUE[drelvo@login]c1[drelvo@login][drelvo@login]u1[drelvo@login]tok-secret",
                         "DrelvoSDKManager Login Msg Count < 5 !", false, 0},
        LoginMessageCase{"TrueWithFourMore",
                         "TRUE[drelvo@login]c1[drelvo@login]u1[drelvo@login]tok-secret[drelvo@login]qq",
                         "DrelvoSDKManager Login OK!! qq c1 u1", true, 0},
        LoginMessageCase{"False", "FALSE", "DrelvoSDKManager Login Fail", false, 0},
        LoginMessageCase{"Cancel", "CANCEL[drelvo@login]", "DrelvoSDKManager Login CANCEL", false, 0},
        LoginMessageCase{"Logout", "LOGOUT", "DrelvoSDKManager Login LOGOUT", false, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ChannelSdkTest, AFullLoginMessageFillsTheUserInItsOrder) {
    // After TRUE the parts are read by position: channel id, user id, token, channel. The four
    // values differ, so two swapped positions would show.
    events->LoginCallback("TRUE[drelvo@login]c1[drelvo@login]u1[drelvo@login]tok-secret[drelvo@login]qq");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->ChannelID, "c1");
    EXPECT_EQ(login->DrelvoID, "u1");
    EXPECT_EQ(login->Token, "tok-secret");
    EXPECT_EQ(login->Channel, "qq");
}

// The role report's completion succeeds only when the SDK answers "TRUE".
struct RoleAnswerCase {
    const char* text;
    bool success;
};

class ChannelRoleAnswerTest : public ChannelSdkTest, public ::testing::WithParamInterface<RoleAnswerCase> {};

TEST_P(ChannelRoleAnswerTest, TheRoleReportSucceedsOnlyOnTrue) {
    // Starts without a value, so a completion that never ran is told apart from one that reported
    // failure.
    std::optional<bool> answer;
    events->SendRoleInfoToChannelAction = [&](bool ok) { answer = ok; };
    events->SendRoleInfoCallback(GetParam().text);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, GetParam().success);
}

// The comparison is exact: lower-case "true" and an empty answer both count as failure.
INSTANTIATE_TEST_SUITE_P(Answers, ChannelRoleAnswerTest,
                         ::testing::Values(RoleAnswerCase{"TRUE", true}, RoleAnswerCase{"FALSE", false},
                                           RoleAnswerCase{"true", false}, RoleAnswerCase{"", false}));

TEST_F(ChannelSdkTest, InitAndTheRoleReportCallTheSdkByNameWithTheirArguments) {
    auto keys = std::make_shared<Game::EditionKeySetting>();
    keys->ChannelAppID = "12345678";
    // Put in place before Init, which passes the ChannelAppID of this setting on to the SDK.
    gc_test::UseSetting<Game::EditionKeySetting>(keys);
    auto* object = eng::GameObject::Create("sdk");
    auto* sdk = object->AddComponent<DrelvoSDKEvents>();
    sdk->Init();
    auto init = java->CallsTo("StartInit");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].className, "com.ovik.quenwick.sdk.DrelvoSDKMainActivity");
    // The id is wrapped in std::string so that it is compared as text among arguments that can
    // also hold other types, such as the bool before it.
    EXPECT_EQ(init[0].args, (eng::device::JavaArgs{false, std::string("12345678")}));

    Game::ChannelRoleInfo info;
    info.Key = "levelup";
    // A null completion is accepted: the report is sent all the same.
    sdk->SendRoleInfo(info, nullptr);
    auto sent = java->CallsTo("SendRoleInfoToChannel");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].args.size(), 11u);
    // The key travels last, at index 10 of the eleven arguments; the Java side takes them by
    // position, so their order and number matter.
    EXPECT_EQ(std::get<std::string>(sent[0].args[10]), "levelup");

    // The SDK's answer to Init comes back as a message to the component's own object, and "TRUE"
    // marks the start as finished.
    sdk->gameObject().SendMessage("InitCallback", std::string("TRUE"));
    EXPECT_TRUE(sdk->IsInitFinish);
}

TEST_F(ChannelSdkTest, TheSameUserSigningInAgainKeepsTheSavedAccountAndADifferentOneClearsIt) {
    Game::SavedLogin::SetSavedDBID("1");
    auto* control = Game::DrelvoSDKControl::Instance();
    // Records u1 as the user of the earlier sign-in; the callback compares the incoming id with
    // this one.
    control->SetID("u1");
    Game::SavedLogin::SetSavedID("100001");
    control->DrelvoLoginCallback(DrelvoSDKUserInfo{"c1", "u1", "t", "qq"});
    EXPECT_TRUE(control->IsDrelvoLogin);
    EXPECT_EQ(Game::SavedLogin::SavedID(), "100001");

    // A reference to the fixture's counter, which is not reset between the two sign-ins. The 1 at
    // the end therefore also shows that the first one, by the same user, did not send the player
    // back.
    const int& back = backToLogin;
    // u2 differs from the recorded u1, so the saved account is emptied, the new id is recorded and
    // the client returns to the login.
    control->DrelvoLoginCallback(DrelvoSDKUserInfo{"c1", "u2", "t", "qq"});
    EXPECT_EQ(Game::SavedLogin::SavedID(), "");
    EXPECT_EQ(Game::DrelvoSDKControl::ID(), "u2");
    EXPECT_TRUE(control->IsSDKBackToLogin);
    EXPECT_EQ(back, 1);
}

TEST_F(ChannelSdkTest, ALoginWithoutAUserIdAsksAgainThroughItsBox) {
    auto* control = Game::DrelvoSDKControl::Instance();
    // Only the user id is empty here; a channel id and token on their own do not count as a
    // sign-in.
    control->DrelvoLoginCallback(DrelvoSDKUserInfo{"c1", "", "t", "qq"});
    EXPECT_FALSE(control->IsDrelvoLogin);
    EXPECT_NE(BoxWith("Drelvo ID == NULL"), nullptr);
}

TEST_F(ChannelSdkTest, RoleInformationBeforeAServerIsChosenNamesTheFirstServer) {
    HoldAccount("100001", nullptr);
    auto& info = *Control().AccountManager->AccountData->Info;
    info.CUID = "cu-9";
    info.Level = 12;
    info.Money = 345;
    // Copied into LevelTime as it stands, with no zero padding added to the hour, minute or
    // second. The value is static and is cleared again below for the tests that follow.
    Game::WWWManager::ServerUtcTimestamp = "2026/12/28 0:0:0";
    const Game::ChannelRoleInfo role = Game::DrelvoSDKControl::MakeRoleInfo("enterServer");
    EXPECT_EQ(role.RoleID, "cu-9");
    EXPECT_EQ(role.RoleName, "Tester");
    EXPECT_EQ(role.RoleLevel, "12");
    EXPECT_EQ(role.Money, "345");
    // With SelectDBInfo unset, the report falls back to server "1" and its fixed name instead of
    // leaving the fields empty.
    EXPECT_EQ(role.ServerID, "1");
    EXPECT_EQ(role.ServerName, "服务器001");
    EXPECT_EQ(role.GuildName, "无帮派");
    EXPECT_EQ(role.VIP, "1");
    EXPECT_EQ(role.LevelTime, "2026/12/28 0:0:0");
    EXPECT_EQ(role.Key, "enterServer");
    Game::WWWManager::ServerUtcTimestamp.clear();

    auto server = std::make_shared<Game::DBInfo>();
    server->_id = "3";
    server->Name = "East";
    // Once a server is selected, its own name takes the place of the fallback.
    Control().SelectDBInfo = server;
    EXPECT_EQ(Game::DrelvoSDKControl::MakeRoleInfo("levelup").ServerName, "East");
}

TEST_F(ChannelSdkTest, WithTheEditionSwitchOffTheQuitQuestionAndSharesAreNotTakenOver) {
    // The test sets no switch and relies on it being off. False tells the caller that the SDK did
    // not take over the quit question.
    EXPECT_FALSE(Game::DrelvoSDKControl::DrelvoQuitGame());
    Game::DrelvoSDKControl::ShareToQQ("/tmp/shot.jpg");
    EXPECT_TRUE(java->CallsTo("shareToQQ").empty());
}

// The facade's forwarding to the analytics and attribution SDKs.
class AnalysisFacadeTest : public account_test::SignInTest {
protected:
    // Two separate fakes of the same type, one for each service, so a test can tell which of them
    // received an event.
    AnalysisFacadeTest() {
        analytics = std::make_shared<eng::device::FakeAnalytics>();
        attribution = std::make_shared<eng::device::FakeAnalytics>();
        services.services().SetAnalytics(analytics);
        services.services().SetAttribution(attribution);
    }
    std::shared_ptr<eng::device::FakeAnalytics> analytics;
    std::shared_ptr<eng::device::FakeAnalytics> attribution;
};

TEST_F(AnalysisFacadeTest, ALevelUpFromThreeToSixReportsFourFiveAndSixInOrder) {
    // Any key that is not empty will do; without one the facade sends no analytics events at all,
    // as a later test shows.
    Game::MiscSetting::Instance().AnalyticsAppKey = "key";
    Game::AnalysisEventManager::LevelUpEvent(3, 6);
    std::vector<std::string> levels;
    // Keeps only the "level" events and takes the value of their first parameter, so the order of
    // sending can be compared directly.
    for (const auto& event : analytics->events())
        if (event.name == "level") levels.push_back(event.parameters.at(0).second);
    EXPECT_EQ(levels, (std::vector<std::string>{"4", "5", "6"}));
    // The start level is left out and the end level included, so 6 to 6 covers nothing. The total
    // of 3 also shows that the first call sent no other kind of event.
    Game::AnalysisEventManager::LevelUpEvent(6, 6);
    EXPECT_EQ(analytics->events().size(), 3u);
}

TEST_F(AnalysisFacadeTest, TheSdkStartsWithTheEditionsKeyAndTheSignedInUserIsItsProfile) {
    Game::MiscSetting::Instance().AnalyticsAppKey = "edition-key-16ch";
    // Opened before StartEvent so that whatever is logged while the key is handed over is searched
    // too.
    eng::log::Capture capture;
    Game::AnalysisEventManager::StartEvent();
    ASSERT_EQ(analytics->starts().size(), 1u);
    EXPECT_EQ(analytics->starts()[0], (eng::device::AnalyticsStart{"edition-key-16ch", "Android", "", false}));
    Game::AnalysisEventManager::UserEvent("100001", "Hero");
    ASSERT_EQ(analytics->profiles().size(), 1u);
    EXPECT_EQ(analytics->profiles()[0],
              (eng::device::AnalyticsUser{"100001", eng::device::AnalyticsUserType::Registered,
                                          eng::device::AnalyticsSex::Unknown, 0, "Hero"}));
    for (const auto& entry : capture.Entries())
        EXPECT_EQ(entry.message.find("edition-key-16ch"), std::string::npos) << "the key stays out of the log";
}

TEST_F(AnalysisFacadeTest, AnEmptyKeySwitchesTheAnalyticsSdkOff) {
    // No key is set in this test. Start, level, server and user calls are each made once, and none
    // of them may reach the fake.
    Game::AnalysisEventManager::StartEvent();
    EXPECT_TRUE(analytics->starts().empty());
    Game::AnalysisEventManager::LevelEvent(3);
    Game::AnalysisEventManager::ServerEvent("East(3)");
    Game::AnalysisEventManager::UserEvent("100001", "Hero");
    EXPECT_TRUE(analytics->events().empty());
    EXPECT_TRUE(analytics->profiles().empty());
    EXPECT_TRUE(analytics->userId().empty());
}

TEST_F(AnalysisFacadeTest, TheAccountEventTracksTokenZeroAndAnEmptyTokenIsNeverTracked) {
    // With no tokens configured there is nothing at index 0, and the call has to cope with the
    // empty list.
    Game::AnalysisEventManager::CreateAccountEvent();
    EXPECT_TRUE(attribution->events().empty());
    Game::MiscSetting::Instance().AttributionEventTokens = {"tok001", "tok002"};
    eng::log::Capture capture;
    // Of the two tokens only the first, index 0, is used for this event; tok002 must not appear.
    Game::AnalysisEventManager::CreateAccountEvent();
    ASSERT_EQ(attribution->events().size(), 1u);
    EXPECT_EQ(attribution->events()[0].name, "tok001");
    for (const auto& entry : capture.Entries())
        EXPECT_EQ(entry.message.find("tok001"), std::string::npos);
    Game::MiscSetting::Instance().AttributionEventTokens = {""};
    Game::AnalysisEventManager::CreateAccountEvent();
    // Still the one event from before: an entry that exists but is empty is skipped just like a
    // missing one.
    EXPECT_EQ(attribution->events().size(), 1u);
}

// The advertising ids taken from the server's "AdMob" entry.
struct AdMobCase {
    const char* name;
    std::vector<std::string> keys;
    std::vector<std::string> expected; // Android app, Android unit, iOS app, iOS unit
};

class SdkKeyApplyTest : public ::testing::TestWithParam<AdMobCase> {
protected:
    void SetUp() override {
        // Each field starts with its own old value, so a key that was not written, or was written
        // to the wrong field, can be seen.
        auto misc = std::make_shared<Game::MiscSetting>();
        misc->AdMod_Android_AppID = "old-1";
        misc->AdMod_Android_AdID = "old-2";
        misc->AdMod_Ios_AppID = "old-3";
        misc->AdMod_Ios_AdID = "old-4";
        gc_test::UseSetting<Game::MiscSetting>(misc);
    }
};

TEST_P(SdkKeyApplyTest, OnlyTheKeysPresentAreWrittenInOrder) {
    Game::SDKWebKeyData reply;
    auto entry = std::make_shared<Game::SdkKeyData>();
    entry->Name = "AdMob";
    entry->KeyList = GetParam().keys;
    reply.SdkKeyList.push_back(entry);
    eng::log::Capture capture;
    Game::SdkKeyManager::ApplyKeys(reply);
    const auto& misc = Game::MiscSetting::Instance();
    EXPECT_EQ((std::vector<std::string>{misc.AdMod_Android_AppID, misc.AdMod_Android_AdID, misc.AdMod_Ios_AppID,
                                        misc.AdMod_Ios_AdID}),
              GetParam().expected);
    // The warning is for a partial entry, one to three keys. Two keys give it, while none, four or
    // five do not.
    EXPECT_EQ(capture.Contains(eng::log::Level::Warning, "keys; only those are set"),
              !GetParam().keys.empty() && GetParam().keys.size() < 4);
    // The list is remembered as received, so in the case with five keys the fifth can be read back
    // although no setting takes it.
    EXPECT_EQ(Game::SdkKeyManager::GetSdkInfoKeyList("AdMob"), std::optional(GetParam().keys));
    // Once a reply has been applied, an unknown name gives an empty list. No value at all is the
    // answer only while no keys are known.
    EXPECT_EQ(Game::SdkKeyManager::GetSdkInfoKeyList("Other"), std::optional(std::vector<std::string>{}));
}

// Keys are assigned by position. "Two" replaces both Android ids and leaves old-3 and old-4 for
// iOS, and the fifth key in "Five" is written nowhere.
INSTANTIATE_TEST_SUITE_P(Entries, SdkKeyApplyTest,
                         ::testing::Values(AdMobCase{"Four", {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
                                           AdMobCase{"Two", {"a", "b"}, {"a", "b", "old-3", "old-4"}},
                                           AdMobCase{"None", {}, {"old-1", "old-2", "old-3", "old-4"}},
                                           AdMobCase{"Five", {"a", "b", "c", "d", "e"}, {"a", "b", "c", "d"}}),
                         [](const auto& param) { return std::string(param.param.name); });

// Shares the fixture with the parameterised test for its old values, but runs as a plain TEST_F,
// so GetParam must not be called here.
TEST_F(SdkKeyApplyTest, NoKeysAreKnownUntilAReplyBroughtSomeAndAnEmptyReplyChangesNothing) {
    EXPECT_FALSE(Game::SdkKeyManager::GetSdkInfoKeyList("AdMob"));
    Game::SdkKeyManager::ApplyKeys(Game::SDKWebKeyData{});
    // A reply without entries does not count as having brought keys, so the lookup still gives no
    // value, not an empty list.
    EXPECT_FALSE(Game::SdkKeyManager::GetSdkInfoKeyList("AdMob"));
    EXPECT_EQ(Game::MiscSetting::Instance().AdMod_Android_AppID, "old-1");
}

} // namespace
