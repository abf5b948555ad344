#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <string>

#include "account/AdModManager.h"
#include "account/NotificationSettings.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "account/data/LevelEventStaticData.h"
#include "account/data/LoginInfo.h"
#include "account/model/AccountManager.h"
#include "account/ui/AdMobPanel.h"
#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "core/widgets/WidgetTest.h"
#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "engine/device/FakeJavaBridge.h"
#include "engine/device/sdk/FakeNotifications.h"
#include "engine/device/sdk/FakeRewardedAdverts.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWManager.h"
#include "social/data/FBInviteRewardStaticData.h"
#include "support/LocalServerSession.h"
#include "support/client/FakeWidgetServices.h"

namespace platform_test {

inline constexpr const char* kItems = "ID,TYPE,NAME,STACK_LIMIT,IsCountBag,DropTag\n"
                                      "1,0,Money,0,0,Currency\n"
                                      "10,0,BattlePoint,0,0,Currency\n"
                                      "50,0,Gold,0,0,Currency\n"
                                      "7001,16,Ore,999,1,Material\n";
inline constexpr const char* kLevels = "Level,NeedExp,EnergyLimit,EnergyGive,VersionControl\n1,0,60,0,\n2,100,62,5,\n";
inline constexpr const char* kConstants = "VARIABLE,VALUE,SValue\nBPStaticID,,10\nBPMax,120,\nBagMaxSize,200,\n"
                                          "StartRole,,1001-1002\n";
// The demo table's steps.
inline constexpr const char* kInviteSteps =
    "InviteCount,ItemID,ItemCount\n1,50,20\n3,1,5000\n5,50,50\n10,50,100\n20,50,200\n";

// The widget scene (main canvas, fake device on Android, in-memory stored settings) with fake adverts, Java and
// notifications, the tables above and an account model talking to the in-process development server.
class PlatformTest : public widget_test::WidgetTest {
protected:
    using Json = nlohmann::ordered_json;

    PlatformTest() : session(Options()) {
        Game::ItemStaticData::InitStaticData(kItems, true);
        Game::LevelEventStaticData::InitStaticData(kLevels, true);
        Game::PublicVariableStaticData::InitStaticData(kConstants, true);
        Game::FBInviteRewardStaticData::InitStaticData(kInviteSteps, true);
        Game::TimeHelper::SetTimeZoneUtcOffset(8);
        // Pictures arrive at once, named after their path.
        gc_test::UseSprites();
        adverts = std::make_shared<eng::device::FakeRewardedAdverts>();
        java = std::make_shared<eng::device::FakeJavaBridge>();
        notifications = std::make_shared<eng::device::FakeNotifications>();
        services.services().SetAdverts(adverts);
        services.services().SetJava(java);
        services.services().SetNotifications(notifications);
        ResetAdvertStatics();
        account = std::make_unique<Game::AccountManager>();
        // One answered request first: a development server stopped before its listening loop began would never
        // stop. Without a login the server refuses it as a session error, which reaches no callback, so the wait
        // is for the request layer to have settled it.
        account->Request("SdkHandler.QueryAdMobServerData", Json::object(), nullptr);
        WaitFor([] { return Game::WWWManager::Instance() && Game::WWWManager::Instance()->Answered() > 0; });
    }
    ~PlatformTest() override {
        account.reset();
        engine.reset();
        ResetAdvertStatics();
    }
    static void ResetAdvertStatics() {
        Game::AdModManager::IsTestServer = true;
        Game::AdModManager::MaxCount = 10;
        Game::AdModManager::RewardCount = 20;
        Game::AdModManager::isStart = false;
        Game::AdModManager::isRefresh = false;
    }
    static devserver::DevServerOptions Options() { return gc_test::LocalServerSession::PlainNames(); }
    template <class F> bool WaitFor(F done) {
        return StepUntilReal([&] { return done(); }, 10.0);
    }
    bool Login() {
        return gc_test::LocalServerSession::LogInKnownAccount(*account, [this](auto done) { return WaitFor(done); });
    }
    // Steps until the server has seen no new request for a fifth of a second (the login's follow-up queries go
    // out without waiting for each other).
    void Settle() {
        std::size_t seen = Requests();
        auto quietSince = std::chrono::steady_clock::now();
        StepUntilReal(
            [&] {
                if (Requests() != seen) {
                    seen = Requests();
                    quietSince = std::chrono::steady_clock::now();
                }
                return std::chrono::steady_clock::now() - quietSince > std::chrono::milliseconds(200);
            },
            10.0);
    }
    Game::AccountInfo& Info() { return *account->AccountData->Info; }
    std::size_t Requests() const { return session.server.RequestCount(); }

    gc_test::LocalServerSession session;
    std::shared_ptr<eng::device::FakeRewardedAdverts> adverts;
    std::shared_ptr<eng::device::FakeJavaBridge> java;
    std::shared_ptr<eng::device::FakeNotifications> notifications;
    std::unique_ptr<Game::AccountManager> account;
};

} // namespace platform_test
