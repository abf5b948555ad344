/*
 * Sends requests through HttpManager to a loopback server and checks what the handlers that
 * GameNetworkHelper installs on WWWManager do with a failed transport or with a reply carrying a
 * global error id. A request starts in Send, the server's thread records its body, and Run steps
 * engine frames until a condition on the callback, the box or the application holds. Login state
 * and loaded texts, set before sending, decide between a silent resend and the retry box. The
 * recorded bodies are shared between both threads under one mutex. The last test checks only how a
 * body is logged.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <mutex>
#include <thread>

#include "content/LocalizationText.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiToolkitTest.h"
#include "engine/core/Time.h"
#include "engine/device/FakeApplication.h"
#include "engine/device/ServicesOverride.h"
#include "engine/web/LoopbackHttpServer.h"
#include "engine/web/WebRequestSystem.h"
#include "net/http/GameNetworkHelper.h"
#include "net/http/HttpManager.h"
#include "net/http/NetworkSetting.h"
#include "net/http/WWWManager.h"
#include "support/client/FakeClientLinks.h"
#include "support/client/FakeConfirm.h"
#include "support/client/FakeSettings.h"

using nlohmann::ordered_json;

namespace {

using Game::GameNetworkHelper;
using Game::MessageBoxControl;
using Game::WWWError;
using Game::WWWManager;

// A game server on loopback that fails the first `failures` requests with status 503 and answers "{}" after that
// (or `reply` when set), recording every body and the engine's real time at which the test first saw it.
class GameNetworkHelperTest : public ui_toolkit_test::UiToolkitTest {
protected:
    GameNetworkHelperTest()
        : server([this](httplib::Server& s) {
              s.Put("/Router/RouterHandler.ashx", [this](const httplib::Request& request, httplib::Response& response) {
                  std::lock_guard lock(mutex);
                  bodies.push_back(request.body);
                  // The body is counted before the comparison, so with `failures` = 2 the first
                  // and second requests get 503 and the third gets `reply`.
                  if (static_cast<int>(bodies.size()) <= failures) {
                      response.status = 503;
                      response.set_content("down", "text/plain");
                  } else {
                      response.set_content(reply, "text/plain");
                  }
              });
          }) {
        // The fake records a quit and its exit code, so a test can check them and still go on
        // stepping frames.
        application = std::make_shared<eng::device::FakeApplication>();
        services.services().SetApplication(application);
        auto setting = std::make_shared<Game::NetworkSetting>();
        // The member `server` is built in the initializer list, so its address is known here and
        // can be put into the setting before a test sends anything.
        setting->IP = server.Address();
        gc_test::UseSetting<Game::NetworkSetting>(setting);
        GameNetworkHelper::Install(*WWWManager::Instance());
        GameNetworkHelper::InstallSessionErrorBox(Game::ClientServices::Current());
        Game::ClientServices::Current().Set<Game::NetworkAccountLinks>(account);
    }

    // The boxes' texts from the language tables, through the toolkit's text service as content's install sets it.
    void LoadTexts() {
        Game::LocalizationText::Install(Game::ClientServices::Current());
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
        // A header row comes first, then one `key@text` row for each entry. The {0} in the lock
        // text takes the message of the reply: "LockAccountError_cheating" shows as "Locked:
        // cheating".
        Game::LocalizationText::InitStaticData(Game::Languages::ENG,
                                               "key@value\n"
                                               "UI_MsgBox_NetErrorReTry@Connection lost. Retry?\n"
                                               "UI_Account_LockAccount@Locked: {0}\n"
                                               "UI_MsgBox_SessionError@Session ended\n"
                                               "UI_MsgBox_ServerShutdown@Server closed\n",
                                               true);
    }
    void LogIn() { account->named = true; }

    std::size_t BodyCount() {
        std::lock_guard lock(mutex);
        return bodies.size();
    }
    // Steps frames (with a short real sleep each, for the server thread) until the condition holds; records the
    // engine time at which each new body was first seen.
    bool Run(const std::function<bool()>& condition, double realSeconds = 15) {
        // The deadline runs on the steady clock because engine time moves only with the frames and
        // could not end a wait that hangs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        // The condition is tested before each frame, so a wait whose condition already holds
        // returns without stepping, and the state it saw is still the current one for the caller.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            // Adds one time for every body not yet noted, which keeps seenAt[i] matched to
            // bodies[i] even if two arrive during one frame. It runs before the condition is
            // tested again, so the body whose reply ends the wait is noted too.
            while (seenAt.size() < BodyCount())
                seenAt.push_back(eng::Time::realtimeSinceStartup());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Only starts the request: the callback runs later, inside the frames that Run steps. Counting
    // the calls lets a test tell one answer from a repeated one.
    void Send() {
        manager.Request("ItemHandler.Use", ordered_json{{"ItemID", "5"}},
                        [this](std::shared_ptr<WWWError> e, std::shared_ptr<ordered_json> r) {
                            ++calls;
                            error = std::move(e);
                            result = std::move(r);
                        });
    }
    // Gives the first box found under the canvas, or null when there is none, so callers use it
    // both to find a box and to check that none is open.
    MessageBoxControl* OpenBox() {
        for (auto* box : canvasObject->GetComponentsInChildren<MessageBoxControl>(false))
            return box;
        return nullptr;
    }

    eng::device::ServicesOverride services;
    std::shared_ptr<eng::device::FakeApplication> application;
    std::shared_ptr<gc_test::FakeNetworkAccount> account = std::make_shared<gc_test::FakeNetworkAccount>();
    std::mutex mutex;
    std::vector<std::string> bodies;
    std::vector<double> seenAt;
    // `failures` and `reply` are read on the server's thread. Tests set them before Send, while no
    // request is under way.
    int failures = 0;
    std::string reply = "{}";
    // Declared after the mutex, the bodies, `failures` and `reply`, which its handler uses: they
    // exist before the server starts and are destroyed after it. Moving it above them would break
    // that.
    gc_test::LoopbackHttpServer server;
    Game::HttpManager manager;
    int calls = 0;
    std::shared_ptr<WWWError> error;
    std::shared_ptr<ordered_json> result;
};

// Who counts as logged in, and whether a transport failure is resent silently or behind the retry box.
struct ResendCase {
    const char* name;
    bool namedAccount;
    bool textsLoaded;
    // True only in the row with both a named account and loaded texts; lacking either one, the
    // resend is silent.
    bool asks;
};

class ResendModeTest : public GameNetworkHelperTest, public ::testing::WithParamInterface<ResendCase> {};

TEST_P(ResendModeTest, ResendsTheIdenticalBytesSilentlyOnlyBeforeLogin) {
    const ResendCase& c = GetParam();
    if (c.namedAccount) LogIn();
    if (c.textsLoaded) LoadTexts();
    // The answer is set before sending, so each retry box that appears is answered "yes" without
    // the test pressing a button.
    gc_test::Answer(Game::MessageBoxControl::PanelName, "yes");
    failures = 2;
    bool sawBox = false;
    bool pendingUntilAnswered = true;
    Send();
    ASSERT_TRUE(Run([&] {
        // The box can be gone again by the time the reply arrives, so having seen it once is
        // remembered.
        sawBox = sawBox || OpenBox() != nullptr;
        // Failures waiting for their resend, or for the retry box, are not answers.
        if (calls == 0) pendingUntilAnswered = pendingUntilAnswered && WWWManager::Instance()->Pending() == 1;
        return calls > 0;
    }));
    EXPECT_TRUE(pendingUntilAnswered);
    // Three bodies reach the server, but they belong to one request: it stays pending through both
    // failures and counts as answered once.
    EXPECT_EQ(WWWManager::Instance()->Pending(), 0u);
    EXPECT_EQ(WWWManager::Instance()->Answered(), 1u);
    EXPECT_EQ(sawBox, c.asks);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(error, nullptr);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[1], bodies[0]);
    EXPECT_EQ(bodies[2], bodies[0]);
    // A resend leaves no sooner than its delay after the failure was handled, which is after the test saw the
    // failed body; the engine clock is a manual one, so this holds exactly.
    const double delay = c.asks ? GameNetworkHelper::RetryResendDelay : GameNetworkHelper::SilentResendDelay;
    ASSERT_EQ(seenAt.size(), 3u);
    // The tiny tolerance only absorbs rounding when two floating-point times are subtracted.
    EXPECT_GE(seenAt[1] - seenAt[0], delay - 1e-6);
    EXPECT_GE(seenAt[2] - seenAt[1], delay - 1e-6);
    EXPECT_FALSE(application->QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(, ResendModeTest,
                         ::testing::Values(ResendCase{"NoNamedAccount", false, true, false},
                                           ResendCase{"TextsNotLoaded", true, false, false},
                                           ResendCase{"LoggedIn", true, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(GameNetworkHelperTest, AnsweringNoToTheRetryBoxQuitsAndNeverCallsBack) {
    LogIn();
    LoadTexts();
    gc_test::Answer(Game::MessageBoxControl::PanelName, "no");
    failures = 1;
    Send();
    ASSERT_TRUE(Run([&] { return application->QuitRequested(); }));
    EXPECT_EQ(application->ExitCode(), GameNetworkHelper::QuitExitCode);
    // The condition cannot become true, so this steps frames for a full second of real time and
    // its false result is expected. A resend still waiting would show up as a second body.
    Run([] { return false; }, 1.0); // well past any resend delay
    EXPECT_EQ(BodyCount(), 1u);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(WWWManager::Instance()->Pending(), 0u) << "a request given up is no longer waited for";
}

// A reply with a global id: what the player sees, and that the request's caller never hears of it.
struct GlobalIdCase {
    const char* name;
    const char* reply;
    const char* boxText; // null: no box
    bool quits;
    const char* removalPanelFor; // null: the removal panel does not open
};

class GlobalIdTest : public GameNetworkHelperTest, public ::testing::WithParamInterface<GlobalIdCase> {};

TEST_P(GlobalIdTest, HandlesTheIdGloballyWithoutCallingBack) {
    const GlobalIdCase& c = GetParam();
    LoadTexts();
    reply = c.reply;
    const std::vector<std::string>& removalPanels = account->removalPanels;
    Send();
    std::string shown;
    ASSERT_TRUE(Run([&] {
        if (auto* box = OpenBox(); box && box->ContentText) shown = box->ContentText->text;
        // A row ends in either a box or the removal panel. Waiting for whichever comes first lets
        // a wrong outcome fail in the checks below instead of running into the deadline.
        return !shown.empty() || !removalPanels.empty();
    }));
    if (c.boxText) {
        EXPECT_EQ(shown, c.boxText);
        // Run stepped no frame after it read the text, so the box is still there to press. The
        // quit is checked only after the press and two more frames.
        OpenBox()->OnOKButtonClick();
        Step(2);
    } else {
        EXPECT_EQ(OpenBox(), nullptr);
    }
    EXPECT_EQ(application->QuitRequested(), c.quits);
    EXPECT_EQ(WWWManager::Instance()->Pending(), 0u) << "a reply handled globally still answers the request";
    if (c.removalPanelFor)
        EXPECT_EQ(removalPanels, std::vector<std::string>{c.removalPanelFor});
    else
        EXPECT_TRUE(removalPanels.empty());
    EXPECT_EQ(calls, 0);
}

// The reply is split at its underscore. In "RemoveAccountError _100002" the id therefore keeps its
// trailing space, and "100002" is what the removal panel is opened for.
INSTANTIATE_TEST_SUITE_P(
    , GlobalIdTest,
    ::testing::Values(GlobalIdCase{"SessionError", "SessionError_expired", "Session ended", true, nullptr},
                      GlobalIdCase{"ServerShutdown", "ServerShutdownError_maintenance", "Server closed", true, nullptr},
                      GlobalIdCase{"LockedAccount", "LockAccountError_cheating", "Locked: cheating", true, nullptr},
                      GlobalIdCase{"AccountRemoval", "RemoveAccountError _100002", nullptr, false, "100002"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(GameNetworkHelperLogTest, TheLoggedBodyLeavesOutTheSessionTheTokenAndTheDeviceIdAtEveryDepth) {
    // The three members sit at different depths: directly in "data", in a nested object, and in an
    // object inside an array.
    const std::string body =
        R"({"data":{"AID":"7","SessionID":"s-secret","Info":{"Token":"t-secret","List":[{"DeviceID":"d-secret"}]}},)"
        R"("route":"AccountHandler.Login"})";
    const std::string logged = GameNetworkHelper::LogBody(body);
    // Key names are searched for as well as values, so a member has to be left out whole; masking
    // just its value would fail here.
    for (const char* hidden : {"SessionID", "s-secret", "Token", "t-secret", "DeviceID", "d-secret"})
        EXPECT_EQ(logged.find(hidden), std::string::npos) << hidden << " in " << logged;
    EXPECT_NE(logged.find("AccountHandler.Login"), std::string::npos);
    // Text that does not parse is replaced by its length alone: "SessionID" is 9 bytes, "=" is 1
    // and "s-secret" is 8, together 18.
    EXPECT_EQ(GameNetworkHelper::LogBody("SessionID=s-secret"), "(18 bytes, not JSON)");
}

} // namespace
