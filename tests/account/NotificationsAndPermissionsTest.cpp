/*
 * Checks the energy notification, the saving of push ids and the Android permission bridge against
 * fake device services. The notification tests set an account's energy by hand, call
 * PushNotificationManager and read what the fake holds as pending, with the delay worked out from
 * the missing energy. The permission tests read the calls recorded by the fake Java bridge, or
 * send the plugin's answers into the scene as Java would. Platform, clock offsets and settings are
 * changed before the call under test, because the result depends on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "PlatformServicesFixture.h"
#include "account/AccountInstall.h"
#include "account/AndroidPermission.h"
#include "account/NotificationSettings.h"
#include "account/OvikLocalNotification.h"
#include "account/PushNotificationManager.h"
#include "account/UniAndroidPermission.h"
#include "core/CustomSetting.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/Clock.h"
#include "engine/device/JavaBridge.h"
#include "support/client/FakeSettings.h"

namespace {

using eng::device::FakeJavaBridge;
using Game::PushNotificationManager;

// An account held without a login: 50 of 60 energy, the last point 100 s ago.
class NotificationsTest : public platform_test::PlatformTest {
protected:
    // No login fills the account data here, so it is made by hand. Level 1 matters: its row in the
    // fixture's level table sets the energy limit to 60, where level 2 would give 62.
    NotificationsTest() {
        account->AccountData = std::make_shared<Game::AccountData>();
        Info().Level = 1;
        Info().Energy = 50;
        Info().LastEnergyTime = Game::TimeHelper::NowTime() - eng::TimeSpan::FromSeconds(100);
    }
    PushNotificationManager& Push() { return *account->PushNotificationManager; }
    eng::ManualClock& Clock() { return *engine->manualClock(); }
};

// Ten points are missing, 60 less 50. The first needs 300 - 100 = 200 s and the other nine 2700 s,
// so the notification is due in 2900 s.
TEST_F(NotificationsTest, EnergyFullIsScheduledAtDeviceLocalTimePlusTheSecondsUntilFull) {
    Push().ResetPushNotification();
    ASSERT_EQ(notifications->pending().size(), 1u);
    const auto& n = notifications->pending()[0];
    EXPECT_EQ(n.id, PushNotificationManager::MaxEnergyPushID);
    // 200 s to the next point, then nine more points of 300 s.
    EXPECT_NEAR(n.delaySeconds, 200.0 + 9 * 300.0, 0.01);
    EXPECT_EQ(n.title, "Quorvane");
    EXPECT_EQ(n.text, "UI_Setting_Push");
    EXPECT_EQ(n.channel, "default");
    EXPECT_TRUE(n.sound && n.vibrate && n.lights);
    EXPECT_NEAR(n.colour.g, 168.0f / 255.0f, 1e-6f);
    // A reset cancels first and schedules afterwards; in the other order nothing would be left
    // pending.
    EXPECT_EQ(notifications->cancelAllCount(), 1);
}

// The game clock is set five hours behind UTC and the device three hours ahead. The delay must
// still be 2900 s, as an error of either offset would shift it by whole hours.
TEST_F(NotificationsTest, TheMomentDoesNotFollowTheGameClocksOffset) {
    Game::TimeHelper::SetTimeZoneUtcOffset(-5);
    // Taken again after the offset change, because the constructor's value was read under the old
    // offset and would no longer lie 100 s back.
    Info().LastEnergyTime = Game::TimeHelper::NowTime() - eng::TimeSpan::FromSeconds(100);
    Clock().SetLocalOffsetMinutes(3 * 60);
    Push().ResetPushNotification();
    ASSERT_EQ(notifications->pending().size(), 1u);
    EXPECT_NEAR(notifications->pending()[0].delaySeconds, 2900.0, 0.01);
    // Puts the game clock back to the offset the fixture starts with, and the device to the same
    // eight hours.
    Game::TimeHelper::SetTimeZoneUtcOffset(8);
    Clock().SetLocalOffsetMinutes(8 * 60);
}

TEST_F(NotificationsTest, ARescheduleReplacesThePendingNotification) {
    Push().ResetPushNotification();
    // One point is missing now, so only the 200 s left of the running point count. A single
    // pending entry shows that the one for 2900 s is gone.
    Info().Energy = 59;
    Push().ResetPushNotification();
    ASSERT_EQ(notifications->pending().size(), 1u);
    EXPECT_NEAR(notifications->pending()[0].delaySeconds, 200.0, 0.01);
}

TEST_F(NotificationsTest, WithFullEnergyAResetCancelsEverythingAndSchedulesNothing) {
    // An unrelated entry with another id, to show that a reset clears everything pending and not
    // just the energy notification.
    notifications->Schedule({.id = 3, .text = "older"});
    Info().Energy = 60;
    Push().ResetPushNotification();
    EXPECT_TRUE(notifications->pending().empty());
    EXPECT_EQ(notifications->cancelAllCount(), 1);
}

// With the switch off the call returns without cancelling either, hence the count of 0. Turning it
// on with the same energy schedules one, so the switch alone made the difference.
TEST_F(NotificationsTest, WithTheSwitchOffSpendingEnergySchedulesNothing) {
    Game::CustomSetting setting;
    setting.SetIsLocalNotification(false);
    Push().OnEnergySpent(setting);
    EXPECT_TRUE(notifications->pending().empty());
    EXPECT_EQ(notifications->cancelAllCount(), 0);
    setting.SetIsLocalNotification(true);
    Push().OnEnergySpent(setting);
    EXPECT_EQ(notifications->pending().size(), 1u);
}

TEST_F(NotificationsTest, TheTitleComesFromTheNotificationSettings) {
    auto settings = std::make_shared<Game::NotificationSettings>();
    settings->Title = "Another Title";
    gc_test::UseSetting<Game::NotificationSettings>(settings);
    // Called directly instead of through a reset, so this adds the notification without cancelling
    // others first.
    Push().AddMaxEnergyPush();
    ASSERT_EQ(notifications->pending().size(), 1u);
    EXPECT_EQ(notifications->pending()[0].title, "Another Title");
}

TEST_F(NotificationsTest, TheBuiltInSettingsAssetKeepsTheCurrentTitle) {
    // Reads the setting again, so that the title checked is the asset's own and not one put in
    // place by UseSetting.
    gc_test::ReadSettingAgain<Game::NotificationSettings>();
    EXPECT_EQ(Game::NotificationSettings::Instance().Title, "Quorvane");
}

TEST_F(NotificationsTest, AnEmptyMessageSchedulesNothing) {
    Push().AddPushNotification(8, eng::CurrentClock().LocalNow(), "");
    EXPECT_TRUE(notifications->pending().empty());
}

class NotificationPlatformTest : public NotificationsTest,
                                 public ::testing::WithParamInterface<eng::device::Platform> {};

TEST_P(NotificationPlatformTest, OnlyAndroidSchedulesOrCancels) {
    // The fixture's device is Android, so the platform is changed before the reset. Energy is
    // still 50 of 60, which would give a notification on Android; an empty list is therefore due
    // to the platform.
    device->platformKind = GetParam();
    Push().ResetPushNotification();
    EXPECT_TRUE(notifications->pending().empty());
    EXPECT_EQ(notifications->cancelAllCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Platforms, NotificationPlatformTest,
                         ::testing::Values(eng::device::Platform::IPhone, eng::device::Platform::Desktop,
                                           eng::device::Platform::Editor),
                         [](const auto& p) { return std::string(eng::device::PlatformName(p.param)); });

TEST_F(NotificationsTest, SavingAPushIdAnswersTrueAndARefusedOneFalse) {
    // Needed before the first save: without a login the server refuses the request as a session
    // error, which reaches no callback, and the wait would time out.
    ASSERT_TRUE(Login());
    // Unset means no answer yet, which a plain bool could not tell from a refusal. It is reset
    // before the second request so that the old answer does not end the new wait.
    std::optional<bool> saved;
    Push().SavePushID("Android", "push-1", [&](bool ok) { saved = ok; });
    ASSERT_TRUE(WaitFor([&] { return saved.has_value(); }));
    EXPECT_TRUE(*saved);
    saved.reset();
    Push().SavePushID("Android", "", [&](bool ok) { saved = ok; }); // the server refuses an empty id
    ASSERT_TRUE(WaitFor([&] { return saved.has_value(); }));
    EXPECT_FALSE(*saved);
}

// ---- permissions ----

struct PermissionTextCase {
    const char* name;
    Game::AndroidPermission permission;
    // Unset for a value outside the enum's list, which has no Android name.
    std::optional<std::string> text;
};
class AndroidPermissionTextTest : public ::testing::TestWithParam<PermissionTextCase> {};

TEST_P(AndroidPermissionTextTest, IsTheAndroidNameOfTheValue) {
    EXPECT_EQ(Game::AndroidPermissionText(GetParam().permission), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, AndroidPermissionTextTest,
    ::testing::Values(PermissionTextCase{"First", Game::AndroidPermission::INTERNET, "android.permission.INTERNET"},
                      PermissionTextCase{"Storage", Game::AndroidPermission::READ_EXTERNAL_STORAGE,
                                         "android.permission.READ_EXTERNAL_STORAGE"},
                      PermissionTextCase{"Last", Game::AndroidPermission::WRITE_CONTACTS,
                                         "android.permission.WRITE_CONTACTS"},
                      PermissionTextCase{"OutsideTheList", static_cast<Game::AndroidPermission>(31), std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

class PermissionBridgeTest : public platform_test::PlatformTest {};

TEST_F(PermissionBridgeTest, QueriesAskThePluginClassWithThePermissionsAndroidName) {
    using Game::UniAndroidPermission;
    // Only this method is scripted to answer true. The query for a permanent grant has no scripted
    // answer and must come back false.
    java->Script(UniAndroidPermission::PackageName, "hasPermission", eng::device::JavaValue(true));
    EXPECT_TRUE(UniAndroidPermission::IsPermitted(Game::AndroidPermission::READ_EXTERNAL_STORAGE));
    EXPECT_FALSE(UniAndroidPermission::IsForeverPermitted(Game::AndroidPermission::CAMERA));
    UniAndroidPermission::RequestPermission(Game::AndroidPermission::CAMERA);
    UniAndroidPermission::ReSet();
    const auto has = java->CallsTo("hasPermission");
    ASSERT_EQ(has.size(), 1u);
    EXPECT_EQ(has[0].className, UniAndroidPermission::PackageName);
    EXPECT_EQ(std::get<std::string>(has[0].args.at(0)), "android.permission.READ_EXTERNAL_STORAGE");
    // Both at() calls throw when the call or its argument is absent, so a query that never reached
    // Java fails the test.
    EXPECT_EQ(std::get<std::string>(java->CallsTo("hasForeverPermission").at(0).args.at(0)),
              "android.permission.CAMERA");
    // The plugin's request method goes by this name for the camera too, so the string must match
    // the Java side and not the permission asked for.
    EXPECT_EQ(java->CallsTo("requestLocationPermission").size(), 1u);
    EXPECT_EQ(java->CallsTo("openAppSettingsIntent").size(), 1u);
}

TEST_F(PermissionBridgeTest, ThePermissionBoxsSettingsButtonOpensTheApplicationsSettingsPage) {
    // Installed before the box opens, so that its settings button has the account code's
    // permission plugin behind it.
    Game::InstallAccount(Game::ClientServices::Current());
    Game::MessageBoxControl* box = Game::MessageBoxControl::ShowPermissionMessage(
        "UI_MsgBox_Msg", "UI_Permission_ReSet", [](Game::MessageBoxControl::eMessageBoxResult) {}, false);
    ASSERT_NE(box, nullptr);
    // One frame for the box to come up before its button is checked for being active.
    Step();
    ASSERT_TRUE(box->ReSetButton && box->ReSetButton->activeInHierarchy());
    box->OnReSetButtonClick();
    EXPECT_EQ(java->CallsTo("openAppSettingsIntent").size(), 1u);
}

// Simulates two answers to one request. The first runs its callback and clears the callbacks, so
// the late denial finds nothing to run and denied stays 0.
TEST_F(PermissionBridgeTest, ThePluginsAnswerRunsItsCallbackOnceAndClearsAllThree) {
    using Game::UniAndroidPermission;
    // Creates the scene object that receives the plugin's messages. They are addressed by
    // ObjectName, so it must exist before the first one is sent.
    UniAndroidPermission* permission = UniAndroidPermission::Create();
    ASSERT_NE(permission, nullptr);
    int allowed = 0;
    int denied = 0;
    permission->onAllowCallback = [&] { ++allowed; };
    permission->onDenyCallback = [&] { ++denied; };
    eng::device::JavaBridge::SendToScene(UniAndroidPermission::ObjectName, "OnAllow", "");
    // A message sent to the scene is handled on a later frame, so frames are stepped after each
    // one before the next is sent or the counts are read.
    Step(2);
    eng::device::JavaBridge::SendToScene(UniAndroidPermission::ObjectName, "OnDeny", "");
    Step(2);
    EXPECT_EQ(allowed, 1);
    EXPECT_EQ(denied, 0);
    EXPECT_FALSE(permission->onAllowCallback);
    EXPECT_FALSE(permission->onDenyCallback);
    EXPECT_FALSE(permission->onDenyAndNeverAskAgainCallback);
}

} // namespace
