#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/BaseBitData.h"
#include "core/MathHelper.h"
#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"
#include "items/data/ItemData.h"
#include "net/json/JsonSerializer.h"
#include "quests/QuestManager.h"
#include "support/LocalServerSession.h"
#include "support/client/ClientTest.h"
#include "support/client/DemoTables.h"
#include "support/client/FolderLinks.h"

namespace gc_test {

// A feature-switch set (Base64 text, as an account carries it) with these switches on.
inline std::string Switches(const std::vector<int>& ids) {
    Game::BaseBitData bits;
    for (int id : ids)
        bits.SetIndex(id);
    return bits.BitString();
}

// Records, while it lives, the requests the client sends, in the order it sends them (from the request layer's
// debug lines). Requests that go out without waiting for one another may reach the server in another order, so
// a test of what the client sends first reads this rather than the server's journal.
class ClientSends {
public:
    ClientSends() : before_(eng::log::GetLevel()) { eng::log::SetLevel(eng::log::Level::Debug); }
    ~ClientSends() { eng::log::SetLevel(before_); }
    ClientSends(const ClientSends&) = delete;
    ClientSends& operator=(const ClientSends&) = delete;

    // The request lines of the route (the route, the address and the body), in sending order.
    std::vector<std::string> To(const std::string& route) const {
        std::vector<std::string> out;
        const std::string prefix = "request " + route + " to ";
        for (const auto& entry : capture_.Entries())
            if (entry.message.rfind(prefix, 0) == 0) out.push_back(entry.message);
        return out;
    }

private:
    eng::log::Level before_;
    eng::log::Capture capture_;
};

// A fresh engine and client services, and a fresh account model (no account yet) beside the in-process development
// server, the request layer pointed at it with plain field names. The client and the server read the same
// process-wide tables: the built-in demo tables, unless the test loads its own (Tables::Own). The shared generator
// is seeded, so the draws of a test repeat. Login() logs the server's known account in; Give() hands items out
// through the server's reward route, so that client and server hold the same entries. Suites that use it link the
// devserver.
class AccountServerTest : public ClientTest {
protected:
    using Json = nlohmann::ordered_json;
    using ItemPtr = std::shared_ptr<Game::ItemData>;
    enum class Tables { Demo, Own };

    static constexpr unsigned kSeed = 20240601;

    explicit AccountServerTest(Tables tables = Tables::Demo) : session(LocalServerSession::PlainNames()) {
        if (tables == Tables::Demo) LoadDemoTables();
        Game::MathHelper::Generator().Seed(kSeed);
        account = std::make_unique<Game::AccountManager>();
        account->AccountData.reset();
        // What the folders' managers ask of each other's, as their installs set it.
        InstallFolderLinks(services);
    }
    ~AccountServerTest() override { account.reset(); }

    template <class F> bool WaitFor(F done) {
        return StepUntilReal([&] { return done(); }, 10.0);
    }
    bool Login() {
        return LocalServerSession::LogInKnownAccount(*account, [this](auto done) { return WaitFor(done); });
    }
    // Gives the account `count` of an item on the server and merges the reward on the client (waiting out a re-login
    // that it starts); the entry's uid.
    std::string Give(const std::string& itemId, int count = 1) {
        const auto result = GiveOnServer(Json::array({{{"_StaticID", itemId}, {"Count", count}}}));
        if (!result || result->Items.empty()) return {};
        Items().ProcessCreateItemResult(*result);
        // A reward that re-logs in (pets, for one) is done only when that login's reply is in: a reply still on
        // its way would later replace the account's items with the server's list as it stood before the next
        // step.
        WaitFor([&] { return !Items().IsRelogining(); });
        return result->Items.front()->UID();
    }
    // Hands the reward lines out through the server's reward route; the reward body (not merged), or null.
    std::shared_ptr<Game::CreateItemResult> GiveOnServer(const Json& lines) {
        bool called = false;
        std::shared_ptr<Game::CreateItemResult> result;
        account->Request("ItemRewardHandler.GiveReward",
                         Json{{"AID", devserver::DevStore::KnownAccountID}, {"Items", lines}},
                         [&](std::shared_ptr<Game::WWWError> error, std::shared_ptr<Json> data) {
                             called = true;
                             if (!error && data)
                                 result = Game::JsonSerializer::Deserialize<Game::CreateItemResult>(*data);
                         });
        if (!WaitFor([&] { return called; })) return nullptr;
        return result;
    }
    std::size_t Requests() const { return session.server.RequestCount(); }
    // The routes the server received since the journal was last cleared, in order.
    std::vector<devserver::DevRequest> Sent() const { return session.server.Journal(); }
    void ForgetSent() { session.server.ClearJournal(); }
    // The data of every request to the route the server received, in order (a login also sends requests of its
    // own, so tests pick theirs by route).
    std::vector<Json> SentTo(const std::string& route) const {
        std::vector<Json> out;
        for (const auto& request : Sent())
            if (request.route == route) out.push_back(Json::parse(request.data));
        return out;
    }

    Game::AccountInfo& Info() { return *account->AccountData->Info; }
    Game::ItemManager& Items() { return *account->ItemManager; }
    std::vector<ItemPtr>& Owned() { return account->AccountData->Items; }
    ItemPtr Item(const std::string& uid) { return Items().GetItemByUID(uid); }

    LocalServerSession session;
    std::unique_ptr<Game::AccountManager> account;
};

// The known account logged in over the demo tables, with the journal and the quest log cleared: what the feature
// request tests start from.
class RequestsServerTest : public AccountServerTest {
public:
    using Progress = std::vector<std::tuple<int, long long, long long>>;

protected:
    void SetUp() override {
        ASSERT_TRUE(Login());
        ForgetSent();
        account->QuestManager->ProgressLog.clear();
    }
    // Runs a request whose callback takes one argument and waits for it; the argument.
    template <class T, class Send> T Await(Send send) {
        T out{};
        bool called = false;
        send([&](T value) {
            out = std::move(value);
            called = true;
        });
        EXPECT_TRUE(WaitFor([&] { return called; }));
        return out;
    }
    // The units the client holds of the unique id; 0 when it holds none.
    int CountOf(const std::string& uid) {
        const auto item = Item(uid);
        return item ? item->Count : 0;
    }
    // The quest progress reported since SetUp: type, value and second value.
    Progress Quests() const {
        Progress out;
        for (const auto& report : account->QuestManager->ProgressLog)
            out.emplace_back(report.type, report.value, report.value2);
        return out;
    }
};

} // namespace gc_test
