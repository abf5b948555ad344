/*
 * Runs the account model against a development server in the same process, over real loopback
 * HTTP. Requests return at once and answer through callbacks, so the helpers send one and then
 * step the engine until the callback has run or ten seconds have passed. Each test starts with no
 * account data, and the first login creates it. After that the tests compare three things: what
 * the callback received, what the model holds, and which ids the HTTP manager will send with later
 * commands.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "AccountFixture.h"
#include "account/data/AccountInfoList.h"
#include "account/data/LoginInfo.h"
#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "items/data/ItemData.h"
#include "net/http/HttpManager.h"
#include "net/http/NetworkSetting.h"
#include "net/http/WWWManager.h"
#include "net/json/JsonSerializer.h"
#include "pets/PetManager.h"
#include "quests/data/TeachingData.h"
#include "shops/CustomStoreManager.h"
#include "support/LocalServerSession.h"

namespace {

using devserver::DevStore;
using Game::AccountInfoList;
using Game::WWWError;

// The account model against the in-process development server over loopback HTTP.
class LoginDevServerTest : public account_test::AccountTest {
protected:
    LoginDevServerTest() : session(Options()) {
        account->AccountData.reset(); // a fresh model: no account until the first login
    }
    static devserver::DevServerOptions Options() { return gc_test::LocalServerSession::PlainNames(); }

    // Keeps a callback that never came apart from one that came with no error, since both leave
    // the error null.
    struct Outcome {
        bool called = false;
        std::shared_ptr<WWWError> error;
        std::shared_ptr<AccountInfoList> list;
    };
    Outcome Login(Game::LoginInfo info) {
        // Shared with the callback, because a reply may arrive after WaitFor() has given up and
        // this function has returned.
        auto outcome = std::make_shared<Outcome>();
        account->Login(std::move(info), [outcome](std::shared_ptr<WWWError> e, std::shared_ptr<AccountInfoList> l) {
            outcome->called = true;
            outcome->error = std::move(e);
            outcome->list = std::move(l);
        });
        WaitFor([&] { return outcome->called; });
        return *outcome;
    }
    template <class F> void WaitFor(F done) {
        // Uses the steady clock and not the engine's, since the reply travels over a real socket
        // and takes real time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // Stepping the engine is what lets replies be delivered; the short sleep keeps the
            // loop from taking a whole core while the server works.
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Sets only the account id. With an empty id the server creates a new account.
    static Game::LoginInfo As(const std::string& aid) {
        Game::LoginInfo info;
        info.AID = aid;
        return info;
    }

    // Must be declared before the two references below, which bind to its members as the fixture
    // is built.
    gc_test::LocalServerSession session;
    devserver::DevServer& server = session.server;
    const bool& started = session.started;
};

TEST_F(LoginDevServerTest, TheLoginReplyFillsTheModelBeforeTheCallback) {
    ASSERT_TRUE(started);
    const auto outcome = Login(As(DevStore::KnownAccountID));
    ASSERT_TRUE(outcome.called);
    EXPECT_EQ(outcome.error, nullptr);
    // A null list together with a null error means that the login settled on a single account.
    EXPECT_EQ(outcome.list, nullptr);
    ASSERT_NE(account->AccountData, nullptr);
    EXPECT_EQ(account->AccountData->ID(), DevStore::KnownAccountID);
    EXPECT_EQ(account->AccountData->Info->Name, DevStore::KnownAccountName);
    // The ids are stored as command parameters, so later commands carry them without the caller's
    // help.
    EXPECT_EQ(account->HttpManager->CommandParameter()["AID"], DevStore::KnownAccountID);
    EXPECT_EQ(account->HttpManager->CommandParameter()["DBID"], "1");
    EXPECT_EQ(account->CUID, std::string("C") + DevStore::KnownAccountID);
    EXPECT_EQ(account->AccountData->Info->CUID, account->CUID);
    EXPECT_EQ(Game::PetManager::ResetCount, 2);
    EXPECT_EQ(account->CustomStoreManager->LobbyShopTip, "UI_LobbyShopTip_Dev");
    // The item without a table row is dropped; the money item stays and is no longer new.
    ASSERT_EQ(account->AccountData->Items.size(), 1u);
    EXPECT_FALSE(account->AccountData->Items[0]->IsNew);
}

TEST_F(LoginDevServerTest, ARefreshCarriesTheHeldIdsAndKeepsLocalTutorialProgress) {
    ASSERT_TRUE(started);
    Login(As(DevStore::KnownAccountID));
    ASSERT_NE(account->AccountData, nullptr);
    account->AccountData->TeachingData->Progress = "step-3";
    // Holding the old model keeps its address in use, so the pointer comparison below proves that
    // a new object was made.
    const auto held = account->AccountData;
    // Whatever the request says, the held account's ids go with the refresh.
    const auto outcome = Login(As("someone-else"));
    EXPECT_EQ(outcome.error, nullptr);
    EXPECT_NE(account->AccountData, held);
    EXPECT_EQ(account->AccountData->ID(), DevStore::KnownAccountID);
    // The reply replaces the whole model, so progress that was only set locally has to be carried
    // over from the old one.
    EXPECT_EQ(account->AccountData->TeachingData->Progress, "step-3");
}

TEST_F(LoginDevServerTest, AnAccountListIsPassedOnAndLeavesTheModelUntouched) {
    ASSERT_TRUE(started);
    Game::LoginInfo info;
    // Two accounts share this social id, so the server cannot pick one and answers with a list.
    info.FBID = DevStore::TwinSocialID;
    const auto outcome = Login(info);
    ASSERT_TRUE(outcome.called);
    ASSERT_NE(outcome.list, nullptr);
    EXPECT_EQ(outcome.list->Accounts.size(), 2u);
    EXPECT_EQ(account->AccountData, nullptr);
    // No account has been chosen yet, so no id may be attached to later commands.
    EXPECT_FALSE(account->HttpManager->CommandParameter().contains("AID"));
}

TEST_F(LoginDevServerTest, AnOffsetThatIsNotANumberLeavesTheGameClockOffset) {
    ASSERT_TRUE(started);
    const auto outcome = Login(As(DevStore::BadOffsetAccountID));
    // The bad offset does not fail the login. It is passed over and the game clock stays at 8
    // hours.
    EXPECT_EQ(outcome.error, nullptr);
    ASSERT_NE(account->AccountData, nullptr);
    EXPECT_EQ(Game::TimeHelper::TimeZoneUtcOffset(), 8);
}

TEST_F(LoginDevServerTest, GmCommandsChangeNothingForAnAccountWithoutTheRight) {
    ASSERT_TRUE(started);
    Login(As("")); // a new account: no GM right
    ASSERT_NE(account->AccountData, nullptr);
    // Read after the login, so the check does not depend on how much money a new account starts
    // with.
    const int money = account->AccountData->Info->Money;
    bool called = false;
    std::shared_ptr<WWWError> error;
    account->GMAddGold(100, [&](std::shared_ptr<WWWError> e) {
        called = true;
        error = std::move(e);
    });
    WaitFor([&] { return called; });
    // Also covers a callback that never ran, as error would still be null, and guards the access
    // below.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->ID, "NoRight");
    EXPECT_EQ(account->AccountData->Info->Gold(), 0);
    EXPECT_EQ(account->AccountData->Info->Money, money);
}

TEST_F(LoginDevServerTest, ANameInUseIsRefusedAndAFreeNameReplacesTheSummary) {
    ASSERT_TRUE(started);
    Login(As(""));
    ASSERT_NE(account->AccountData, nullptr);
    struct Result {
        // As in Outcome, tells a missing callback from a reply without an error.
        bool called = false;
        std::shared_ptr<WWWError> error;
        std::optional<std::string> name;
    };
    auto setName = [&](const std::string& name) {
        // Shared for the same reason as in Login(): the callback may outlive this call.
        auto result = std::make_shared<Result>();
        account->SetName(name, [result](std::shared_ptr<WWWError> e, std::optional<std::string> n) {
            result->called = true;
            result->error = std::move(e);
            result->name = std::move(n);
        });
        WaitFor([&] { return result->called; });
        return *result;
    };
    const auto taken = setName(DevStore::KnownAccountName);
    ASSERT_NE(taken.error, nullptr);
    EXPECT_EQ(taken.error->ID, Game::AccountManager::NameDuplicateError);
    // The name is still blank after the refusal, so the model changes only when the server
    // accepts.
    EXPECT_EQ(account->AccountData->Info->Name, "");
    const auto chosen = setName("Newcomer");
    EXPECT_EQ(chosen.error, nullptr);
    // The callback hands back the accepted name, and the account summary must show the same one.
    EXPECT_EQ(chosen.name, std::optional<std::string>("Newcomer"));
    EXPECT_EQ(account->AccountData->Info->Name, "Newcomer");
}

} // namespace
