/*
 * Runs the SDK key query and the demo portal's token request over loopback HTTP against a
 * development server inside the test process. The key query returns nothing through its callback:
 * its result lands in the build settings and in a static key list, so the tests look there. A
 * server session has to be up before the key manager is created, because its constructor already
 * sends a query.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "AccountFixture.h"
#include "account/SdkKeyManager.h"
#include "core/MiscSetting.h"
#include "devserver/DevServer.h"
#include "devserver/PortalStub.h"
#include "engine/web/WebRequest.h"
#include "net/http/NetworkSetting.h"
#include "support/LocalServerSession.h"
#include "support/client/FakeSettings.h"

namespace {

// The key query and the demo portal against the in-process development server over loopback HTTP.
class SdkKeyQueryTest : public account_test::AccountTest {
protected:
    // The query writes the server's ids into these settings, so they are installed anew for the
    // test at hand.
    SdkKeyQueryTest() { gc_test::UseSetting<Game::MiscSetting>(); }
    // Replies come over real sockets, so this steps frames and also lets real time pass, one
    // millisecond a round. It gives up after ten seconds and returns false, so a lost reply fails
    // the test and does not hang it.
    template <class F> bool WaitFor(F done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static devserver::DevServerOptions Options() { return gc_test::LocalServerSession::PlainNames(); }
};

TEST_F(SdkKeyQueryTest, TheKeyQueryPutsTheServersAdvertisingIdsIntoTheBuildSettings) {
    gc_test::LocalServerSession session(Options());
    ASSERT_TRUE(session.started);
    bool called = false;
    Game::SdkKeyManager keys(*account); // the constructor's own query
    keys.QuerySdkKey([&](std::shared_ptr<Game::WWWError> error, std::shared_ptr<void> data) {
        called = true;
        EXPECT_FALSE(error);
        EXPECT_FALSE(data);
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    auto list = Game::SdkKeyManager::GetSdkInfoKeyList("AdMob");
    ASSERT_TRUE(list);
    // The size is asserted because the lines below index the list. Entry 0 is the Android app id
    // and entry 3, the last of the four, the iOS advert id.
    ASSERT_EQ(list->size(), 4u);
    EXPECT_EQ(Game::MiscSetting::Instance().AdMod_Android_AppID, (*list)[0]);
    EXPECT_EQ(Game::MiscSetting::Instance().AdMod_Ios_AdID, (*list)[3]);
}

TEST_F(SdkKeyQueryTest, AFailedQueryChangesNothingAndStillCallsBack) {
    auto setting = std::make_shared<Game::NetworkSetting>();
    setting->IP = "127.0.0.1:1"; // nothing listens there
    gc_test::UseSetting<Game::NetworkSetting>(setting);
    // A marker value: it would be gone if the failed query still wrote to the settings.
    Game::MiscSetting::Instance().AdMod_Android_AppID = "kept";
    bool called = false;
    Game::SdkKeyManager keys(*account);
    keys.QuerySdkKey([&](std::shared_ptr<Game::WWWError> error, std::shared_ptr<void>) {
        called = true;
        // Even a failed connection reports no error here. A caller can tell the failure from the
        // absent key list, not from this argument.
        EXPECT_FALSE(error);
    });
    EXPECT_TRUE(WaitFor([&] { return called; }));
    EXPECT_FALSE(Game::SdkKeyManager::GetSdkInfoKeyList("AdMob"));
    EXPECT_EQ(Game::MiscSetting::Instance().AdMod_Android_AppID, "kept");
}

TEST_F(SdkKeyQueryTest, TheDevelopmentServerAnswersThePortalTokenRequestForTheDemoUser) {
    gc_test::LocalServerSession session(Options());
    ASSERT_TRUE(session.started);
    auto request = eng::WebRequest::PostForm("http://" + session.server.Address() + "/oauth/v2/token",
                                             {{"client_id", ""},
                                              {"client_secret", ""},
                                              {"grant_type", "password"},
                                              {"username", devserver::PortalStub::DemoUser},
                                              {"password", devserver::PortalStub::DemoPassword}});
    request->Send();
    // The request advances while WaitFor runs, so the test polls for completion and does not block
    // on it.
    ASSERT_TRUE(WaitFor([&] { return request->IsDone(); }));
    EXPECT_FALSE(request->Failed()) << request->Error();
    // The token's value is the server's choice, so the test looks for the field name and nothing
    // more.
    EXPECT_NE(request->Text().find("access_token"), std::string::npos);
}

} // namespace
