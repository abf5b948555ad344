/*
 * Drives rewarded adverts from the panel's button through the advert SDK double to the server's
 * count and the paid reward, and checks the advertising id sent to the account. Java calls go to a
 * scripted bridge, so a test can set the device's answers and read back what was asked. Replies
 * arrive over later frames, which is why the helpers wait for a callback before anything is
 * compared. Some advert settings are static and outlive a single test, so the tests that depend on
 * the test-server flag set it themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformServicesFixture.h"
#include "account/AdModManager.h"
#include "account/MobileAdsControl.h"
#include "account/SdkManager.h"
#include "account/data/AdMobData.h"
#include "account/data/SocialInfo.h"
#include "account/ui/AdMobPanel.h"
#include "core/MiscSetting.h"
#include "core/ui/ConnectionUI.h"
#include "engine/device/sdk/RewardedAdverts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "items/data/ItemData.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "quests/QuestManager.h"
#include "support/client/FakeSettings.h"

namespace {

using eng::device::FakeJavaBridge;
using Game::AdMobPanel;
using Game::AdModManager;

class RewardedAdvertsTest : public platform_test::PlatformTest {
protected:
    AdModManager& Adverts() { return *account->AdModManager; }
    // Counts one watched advert on the server.
    void CountOneAdvert() {
        bool done = false;
        // The callback's arguments are ignored: this waits for an answer and leaves its effect to
        // the calling test. A missing answer fails here, but the assertion leaves just this
        // helper, not the test that called it.
        Adverts().UpdateAdMobData([&](auto, auto) { done = true; });
        ASSERT_TRUE(WaitFor([&] { return done; }));
    }
    AdMobPanel* OpenPanel() {
        AdMobPanel* opened = nullptr;
        bool called = false;
        AdMobPanel::ShowPanel([&](AdMobPanel* panel) {
            called = true;
            opened = panel;
        });
        // Two things can go wrong, no callback in time or a callback with a null panel, and both
        // come back as null for the caller to assert on.
        if (!WaitFor([&] { return called; }) || !opened) return nullptr;
        // The count text is filled later than the panel is handed over. The result of this wait is
        // not checked, so a panel whose text stays empty is still returned and shows up in the
        // test's own comparison.
        WaitFor([&] { return !opened->TodayCount->text.empty(); });
        return opened;
    }
    // The device's "android_id", read through the activity's context and its content resolver.
    void ScriptAndroidId(const std::string& id) {
        // The script follows the chain of calls that reads the id: the activity gives the context,
        // the context gives the resolver, and Settings$Secure.getString takes the resolver and a
        // setting name.
        const eng::device::JavaObject context = java->Construct("android.content.Context", {});
        const eng::device::JavaObject resolver = java->Construct("android.content.ContentResolver", {});
        java->Script(FakeJavaBridge::kActivityClass, "getApplicationContext", context);
        java->Script("android.content.Context", "getContentResolver", resolver);
        java->Script("android.provider.Settings$Secure", "getString", [id](const eng::device::JavaArgs& args) {
            // The name is the second argument, after the resolver. Another argument count, a
            // non-string name or a different setting gets an empty string, so a wrong query cannot
            // pass as the device id.
            const auto* name = args.size() == 2 ? std::get_if<std::string>(&args[1]) : nullptr;
            return eng::device::JavaValue(name && *name == "android_id" ? id : std::string());
        });
    }
};

struct Md5Case {
    const char* name;
    const char* text;
    const char* digest;
};
class Md5SumTest : public ::testing::TestWithParam<Md5Case> {};

TEST_P(Md5SumTest, GivesThirtyTwoLowercaseHexDigitsOfTheUtf8Bytes) {
    EXPECT_EQ(AdModManager::Md5Sum(GetParam().text), GetParam().digest);
}

// The two-byte case is one letter encoded as C3 A9. Its digest matches if both bytes are hashed,
// and would differ if the letter were first turned into a single-byte encoding.
INSTANTIATE_TEST_SUITE_P(Texts, Md5SumTest,
                         ::testing::Values(Md5Case{"Empty", "", "d41d8cd98f00b204e9800998ecf8427e"},
                                           Md5Case{"Ascii", "abc", "900150983cd24fb0d6963f7d28e17f72"},
                                           Md5Case{"TwoByteLetter", "\xC3\xA9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RewardedAdvertsTest, OnATestServerTheAdvertGoesToTheTestUnitWithTheHashedDeviceId) {
    // The digest of abc is known from the Md5Sum cases, but there it is lowercase. The advert
    // request has to carry the same 32 digits in capitals.
    ScriptAndroidId("abc");
    AdModManager::IsTestServer = true;
    AdModManager::RequestRewardBasedVideo();
    // Asserted before the indexing below, since loads()[0] on an empty list would be undefined
    // behaviour. The load is recorded within the request call, so no frame is stepped first.
    ASSERT_EQ(adverts->loads().size(), 1u);
    EXPECT_EQ(adverts->loads()[0], eng::device::RewardedAdverts::kTestRewardedUnit);
    EXPECT_EQ(adverts->loadRequests()[0].testDeviceIds, std::vector<std::string>{"90DAD17FCFF9DC007EECF3757E79146E"});
}

TEST_F(RewardedAdvertsTest, OffATestServerTheAdvertGoesToTheBuildsUnitWithoutTestDevices) {
    auto misc = std::make_shared<Game::MiscSetting>();
    misc->AdMod_Android_AdID = "unit-of-the-build";
    gc_test::UseSetting<Game::MiscSetting>(misc);
    AdModManager::IsTestServer = false;
    AdModManager::RequestRewardBasedVideo();
    ASSERT_EQ(adverts->loads().size(), 1u);
    EXPECT_EQ(adverts->loads()[0], "unit-of-the-build");
    // A test device listed here would turn a real build's adverts into test adverts.
    EXPECT_TRUE(adverts->loadRequests()[0].testDeviceIds.empty());
}

TEST_F(RewardedAdvertsTest, TheSdkIsInitialisedOnceForTheBuildsAdvertisingAppId) {
    auto misc = std::make_shared<Game::MiscSetting>();
    misc->AdMod_Android_AppID = "app-of-the-build";
    gc_test::UseSetting<Game::MiscSetting>(misc);
    // The started flag is static, so it may already be set by an earlier test. It is cleared to
    // make the first Start count and put back afterwards, so that later tests find it as it was.
    const bool wasStarted = AdModManager::isStart;
    AdModManager::isStart = false;
    AdModManager::Start();
    // The second call must find the flag set by the first one: one app id is expected in the list,
    // not two.
    AdModManager::Start();
    AdModManager::isStart = wasStarted;
    EXPECT_EQ(adverts->initializedAppIds(), std::vector<std::string>{"app-of-the-build"});
}

TEST_F(RewardedAdvertsTest, AWatchedAdvertAddsTwentyPremiumCurrencyAndShowsOneLineOfTwenty) {
    ASSERT_TRUE(Login());
    AdModManager::Start();
    AdMobPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->TodayCount->text, "10");
    EXPECT_EQ(panel->RewardCount->text, "20");
    // Gold and quest progress are read before the button is pressed, because the test compares
    // changes and not absolute values.
    const std::int64_t goldBefore = Info().Gold();
    const std::size_t progressBefore = account->QuestManager->ProgressLog.size();

    panel->ShowAdButton->Press();
    // The reward window is the last visible step of the chain, so by then the advert was shown,
    // the server has answered and the gold can be compared.
    ASSERT_TRUE(WaitFor([&] { return Game::ExtraRewardUIControl::IsShow(); }));
    EXPECT_EQ(Info().Gold(), goldBefore + 20);
    EXPECT_EQ(account->QuestManager->ProgressLog.size(), progressBefore) << "the pay reports no quest progress";
    ASSERT_NE(Adverts().AdMobData, nullptr);
    ASSERT_EQ(Adverts().AdMobData->Reward.size(), 1u);
    EXPECT_EQ(Adverts().AdMobData->Reward[0]->StaticID(), "50");
    EXPECT_EQ(Adverts().AdMobData->Reward[0]->Count, 20);
    // The open panel refreshes on the next frame.
    EXPECT_TRUE(WaitFor([&] { return panel->TodayCount->text == "9"; }));
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
}

TEST_F(RewardedAdvertsTest, WithTheDaysAdvertsUsedUpThePanelShowsZeroAndWatchingLoadsNothing) {
    ASSERT_TRUE(Login());
    // One server count is made per advert of the daily allowance. With an allowance of 10, ten
    // counts leave 10 - 10 = 0 on the panel.
    for (int i = 0; i < AdModManager::MaxCount; ++i)
        CountOneAdvert();
    AdMobPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->TodayCount->text, "0");
    // The handler is called directly and not through the button, so the refusal is shown to come
    // from the handler itself.
    panel->OnShowAd();
    // A few frames are stepped so that a late load or overlay would be seen by the checks below.
    Step(3);
    EXPECT_TRUE(adverts->loads().empty());
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
}

TEST_F(RewardedAdvertsTest, ALoadFailureHidesTheConnectingOverlayAndGrantsNothing) {
    ASSERT_TRUE(Login());
    AdModManager::Start();
    // The failure must be scripted before OnShowAd, which requests the load at once.
    adverts->loadError = "no fill";
    AdMobPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const std::int64_t goldBefore = Info().Gold();
    panel->OnShowAd();
    ASSERT_EQ(adverts->loads().size(), 1u);
    EXPECT_TRUE(WaitFor([&] { return !Game::ConnectionUI::IsShow(); }));
    // Runs on after the overlay has gone, so that a show or a payment arriving late would still be
    // caught.
    Step(5);
    EXPECT_EQ(adverts->showCount(), 0);
    EXPECT_EQ(Info().Gold(), goldBefore);
}

TEST_F(RewardedAdvertsTest, TheCloseButtonGoesBackOnTheLobbysTopBarWithoutRunningTheOpenersAction) {
    ASSERT_TRUE(Login());
    auto* bar = eng::GameObject::Create("LobbyToolBar")->AddComponent<Game::LobbyToolBar>();
    auto* below = eng::ui::CreateUIObject("Below", canvasObject)->AddComponent<eng::ui::Text>();
    // The bar needs an earlier panel in its history, otherwise closing the advert panel would have
    // nothing to go back to.
    bar->ShowPanel(below, false);
    int closed = 0;
    AdMobPanel* opened = nullptr;
    AdMobPanel::ShowPanel([&](AdMobPanel* panel) { opened = panel; }, [&] { ++closed; });
    ASSERT_TRUE(WaitFor([&] { return opened != nullptr; }));
    bar->ShowPanel(opened, true);
    EXPECT_FALSE(below->gameObject().activeSelf());

    opened->CloseButton->Press();
    EXPECT_FALSE(opened->gameObject().activeSelf());
    EXPECT_TRUE(below->gameObject().activeSelf());
    // Two panels were shown on the bar and closing removed the newer one, which leaves the text
    // object as the single entry.
    EXPECT_EQ(bar->PanelHistory().size(), 1u);
    EXPECT_EQ(closed, 0);
}

TEST_F(RewardedAdvertsTest, TheServerSettingsReplaceTheDailyCountAndTheReward) {
    ASSERT_TRUE(Login());
    // Both values start at 1, so the 10 and 20 expected below can come from nothing but the
    // server's reply.
    AdModManager::MaxCount = 1;
    AdModManager::RewardCount = 1;
    bool called = false;
    Adverts().QueryAdMobServerData([&](std::shared_ptr<Game::WWWError> error) {
        called = true;
        EXPECT_EQ(error, nullptr);
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_EQ(AdModManager::MaxCount, 10);
    EXPECT_EQ(AdModManager::RewardCount, 20);
}

// ---- advertising id ----

class AdvertisingIdTest : public RewardedAdvertsTest {
protected:
    // Saves the id; whether the callback ran and what it got.
    std::pair<bool, bool> Save(const std::string& id) {
        // Both flags start false, so a pair of false values means that the callback did not run. A
        // callback that reported failure would give true and false.
        bool called = false;
        bool ok = false;
        account->SdkManager->SaveGoogleAdsID(id, [&](bool result) {
            called = true;
            ok = result;
        });
        Settle();
        return {called, ok};
    }
};

TEST_F(AdvertisingIdTest, AnIdOtherThanTheAccountsIsSentAndChangesNothingLocally) {
    ASSERT_TRUE(Login());
    // Lets requests that follow the login finish first, so that they do not move the count taken
    // below.
    Settle();
    ASSERT_NE(Info().SocialInfo, nullptr);
    Info().SocialInfo->GoogleAdsID = "ads-held"; // as the login reply brought it
    const std::size_t before = Requests();
    // The id already held and an empty id are both dropped before sending: no callback and no
    // request.
    EXPECT_EQ(Save("ads-held"), std::make_pair(false, false));
    EXPECT_EQ(Save(""), std::make_pair(false, false));
    EXPECT_EQ(Requests(), before);
    EXPECT_EQ(Save("ads-1"), std::make_pair(true, true));
    EXPECT_EQ(Requests(), before + 1);
    EXPECT_EQ(Info().SocialInfo->GoogleAdsID, "ads-held");
    // The account still holds the old id, so the new one goes out again until a login brings it.
    EXPECT_EQ(Save("ads-1"), std::make_pair(true, true));
    EXPECT_EQ(Requests(), before + 2);
}

TEST_F(AdvertisingIdTest, TheReaderAsksThePluginWithTheApplicationContextAndLetsItGo) {
    // Adding the component is enough to start the query, which is why the calls are examined
    // without stepping a frame.
    auto* ads = eng::GameObject::Create(Game::MobileAdsControl::ObjectName);
    ads->AddComponent<Game::MobileAdsControl>();
    bool constructed = false;
    for (const auto& call : java->calls())
        if (call.kind == FakeJavaBridge::CallKind::Construct && call.className == Game::MobileAdsControl::PluginClass)
            constructed = true;
    EXPECT_TRUE(constructed);
    const auto queries = java->CallsTo(Game::MobileAdsControl::QueryMethod);
    ASSERT_EQ(queries.size(), 1u);
    ASSERT_EQ(queries[0].args.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<eng::device::JavaObject>(queries[0].args[0]));
    // The release has to be the last call on the bridge; a query after it would use a Java object
    // that was already let go.
    EXPECT_EQ(java->calls().back().kind, FakeJavaBridge::CallKind::Release);
}

TEST_F(AdvertisingIdTest, InTheEditorTheReaderAsksNothing) {
    // The platform must be set before the component is added, since adding it is what triggers the
    // query.
    device->platformKind = eng::device::Platform::Editor;
    eng::GameObject::Create(Game::MobileAdsControl::ObjectName)->AddComponent<Game::MobileAdsControl>();
    EXPECT_TRUE(java->CallsTo(Game::MobileAdsControl::QueryMethod).empty());
}

} // namespace
