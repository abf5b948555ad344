/*
 * Runs account drivers against a devserver in the same process and checks both what the driver
 * holds afterwards and which requests reached the server. The fixture resets the table-loading
 * flag before each test, because constructing a driver is what triggers the load of tables and
 * keys. Most tests log in through LoggedIn, clear the server's journal, make one driver call and
 * then read the journal, so that the login's own requests do not count. Results are read directly
 * after each call, which relies on the driver having finished its requests by the time it returns.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/LoginInfo.h"
#include "content/StaticDataControl.h"
#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "devtools/AccountTetsHelper.h"
#include "devtools/data/TestEquipStaticData.h"
#include "engine/base/Folders.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "support/SourceDir.h"
#include "support/client/ClientTest.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeContentServices.h"

namespace {

using Game::AccountTetsHelper;

// Drivers against an in-process devserver that, as a game server does, speaks the short keys of the built-in
// table. Each test starts as a process whose table load has not started and whose key map is empty.
class AccountTetsHelperTest : public gc_test::ClientTest {
protected:
    static std::string Resources() { return (gc_test::SourceDir() / "resources").string(); }
    static devserver::DevServerOptions Options() {
        devserver::DevServerOptions options;
        options.resourcesFolder = Resources();
        return options;
    }

    // The loading flag is process-wide, so its value is saved here and put back in TearDown. The
    // key map must be empty at this point: a map filled earlier would hide whether a driver loads
    // the keys itself.
    void SetUp() override {
        gc_test::LoadDemoTables();
        eng::Folders::SetResources(Resources());
        ASSERT_TRUE(server.Start());
        loadingBefore_ = Game::StaticDataControl::IsLoading;
        Game::StaticDataControl::IsLoading = false;
        ASSERT_TRUE(Game::JsonSerializer::FieldNameToKeyMap().empty());
    }
    void TearDown() override {
        server.Stop();
        Game::StaticDataControl::IsLoading = loadingBefore_;
        eng::Folders::SetResources("");
    }

    // The test account of a fresh driver: the known (GM) account or, with an empty id, a new one.
    std::unique_ptr<AccountTetsHelper> LoggedIn(const std::string& accountId) {
        // No callback is passed; the account data is checked as soon as CreateNewAccount returns.
        auto driver = std::make_unique<AccountTetsHelper>(server.Address());
        Game::LoginInfo info;
        info.AID = accountId;
        driver->CreateNewAccount(info, {});
        EXPECT_TRUE(driver->AccountData() && driver->AccountData()->Info);
        return driver;
    }
    // The first two routes the server received since the journal was cleared (a login sends a few queries of
    // its own after it).
    std::vector<std::string> FirstRoutes() const {
        // A journal with fewer than two requests gives a shorter list, which then fails the
        // comparison in the test.
        std::vector<std::string> out;
        for (const auto& request : server.Journal())
            if (out.size() < 2) out.push_back(request.route);
        return out;
    }

    devserver::DevServer server{Options()};

private:
    bool loadingBefore_ = false;
};

TEST_F(AccountTetsHelperTest, DriversMadeOnTwoThreadsAtOnceLoadTablesAndKeysOnceAndLogInApart) {
    // One table stands for the registry: its parse entry counts the loads.
    std::atomic<int> loads{0};
    // The entry counts the load and then passes the text on to the real parser, so the table is
    // still filled.
    gc_test::InstallTables({{"StaticData/TESTITEM", [&](std::string_view text, bool force) {
                                 ++loads;
                                 Game::TestEquipStaticData::InitStaticData(text, force);
                             }}});
    // Read before any driver exists. The map starts empty, so the generation has to rise by
    // exactly the number of pairs the map ends up with.
    const auto generation = Game::JsonSerializer::KeyGeneration();

    // A start gate: each thread raises the counter and yields until it reads 2, so that the two
    // constructors run at about the same time and compete for the load.
    std::atomic<int> ready{0};
    // Each thread writes only its own slot and the slots are read after both joins, so they need
    // no lock. A slot stays empty when its login fails.
    std::string ids[2];
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i)
        threads.emplace_back([&, i] {
            ++ready;
            while (ready.load() < 2)
                std::this_thread::yield();
            AccountTetsHelper driver(server.Address());
            Game::LoginInfo info;
            info.AID.clear();
            driver.CreateNewAccount(info, {});
            if (auto data = driver.AccountData(); data && data->Info) ids[i] = data->Info->ID();
        });
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ(loads.load(), 1);
    // The flag stays set after the load has finished; it does not fall back to false.
    EXPECT_TRUE(Game::StaticDataControl::IsLoading);
    const auto pairs = Game::JsonSerializer::FieldNameToKeyMap().size();
    EXPECT_GT(pairs, 0U);
    EXPECT_EQ(Game::JsonSerializer::KeyGeneration() - generation, pairs);
    // Each driver made its own account over the short keys.
    EXPECT_FALSE(ids[0].empty());
    EXPECT_FALSE(ids[1].empty());
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[0], devserver::DevStore::KnownAccountID);

    // A later driver finds both loaded.
    AccountTetsHelper later(server.Address());
    EXPECT_EQ(loads.load(), 1);
    EXPECT_EQ(Game::JsonSerializer::FieldNameToKeyMap().size(), pairs);
}

TEST_F(AccountTetsHelperTest, NewAccountOfAServerIdPrintsItsId) {
    AccountTetsHelper driver(server.Address());
    // The capture is ended before the first ASSERT, since a failing ASSERT leaves the test at once
    // and stdout would stay captured.
    testing::internal::CaptureStdout();
    driver.CreateNewAccount(std::string("1"));
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(driver.AccountData() && driver.AccountData()->Info);
    EXPECT_EQ(printed, std::string(AccountTetsHelper::NewAccountText) + driver.AccountData()->Info->ID() + "\n");
    EXPECT_EQ(driver.AccountData()->Info->DBID, "1");
}

TEST_F(AccountTetsHelperTest, CreationTimeMovesByTheHoursAndTheAccountIsQueriedAgain) {
    auto driver = LoggedIn(devserver::DevStore::KnownAccountID);
    const auto before = driver->AccountData()->Info->CreateTime;
    // Kept to show that the second query gives the driver a new data object instead of changing
    // the old one in place.
    const auto heldBefore = driver->AccountData();
    server.ClearJournal();

    // Counting the calls as well as keeping the result catches a callback that runs twice, for
    // example once for each of the two requests.
    int answers = 0;
    bool result = false;
    driver->GMSetAccountCreateTime(-30, [&](bool ok) {
        ++answers;
        result = ok;
    });
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(result);
    EXPECT_EQ(FirstRoutes(),
              (std::vector<std::string>{AccountTetsHelper::SetAccountCreateTimeRoute, "AccountHandler.Login"}));
    ASSERT_TRUE(driver->AccountData() && driver->AccountData()->Info);
    EXPECT_NE(driver->AccountData(), heldBefore);
    // Thirty hours back is more than one day, so the difference is taken as total hours: -30.0,
    // where the hours left over after whole days would be only -6.
    EXPECT_EQ((driver->AccountData()->Info->CreateTime - before).TotalHours(), -30.0);
}

TEST_F(AccountTetsHelperTest, RefusedCreationTimeStillQueriesAgainAndAnswersFalse) {
    auto driver = LoggedIn(""); // a new account is no GM account
    const auto id = driver->AccountData()->Info->ID();
    const auto before = driver->AccountData()->Info->CreateTime;
    server.ClearJournal();

    // Comparing the whole list checks in one step that there was exactly one answer and that it
    // was false.
    std::vector<bool> answers;
    driver->GMSetAccountCreateTime(5, [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(FirstRoutes(),
              (std::vector<std::string>{AccountTetsHelper::SetAccountCreateTimeRoute, "AccountHandler.Login"}));
    ASSERT_TRUE(driver->AccountData() && driver->AccountData()->Info);
    EXPECT_EQ(driver->AccountData()->Info->ID(), id);
    // This time comes from the login sent after the refusal, so it shows that the server kept its
    // value too.
    EXPECT_EQ(driver->AccountData()->Info->CreateTime, before);
}

// Every equipment item held gets one level request, other items none (a currency row is not equipment).
TEST_F(AccountTetsHelperTest, EquipmentLevelsGoOutOncePerEquipmentItem) {
    auto driver = LoggedIn(devserver::DevStore::KnownAccountID);
    driver->GMAddItem("1101", 1);
    driver->GMAddItem("1102", 1);
    driver->GMAddItem("10", 5);
    // Fetches the account again so that the added items are in the driver's item list before the
    // levels are set.
    driver->RequeryAccount();
    ASSERT_TRUE(driver->AccountData());
    server.ClearJournal();

    driver->SetAllEquipItemToLevel(3);
    // Multisets keep duplicates, so an item levelled twice makes the two sides differ, and two
    // held items with the same static id need two requests.
    std::multiset<std::string> levelled;
    for (const auto& request : server.Journal()) {
        if (request.route != "GMHandler.GMSetItemLv") continue;
        const auto data = nlohmann::json::parse(request.data);
        // A request without a level reads as 0 and fails here.
        EXPECT_EQ(data.value("Lv", 0), 3);
        levelled.insert(data.value("ItemID", ""));
    }
    std::multiset<std::string> equipment;
    for (const auto& item : driver->AccountData()->Items)
        if (item->ItemStaticData() && item->ItemStaticData()->IsEquipType()) equipment.insert(item->StaticID());
    // Without this check, two empty sets would compare equal and the test would pass with nothing
    // levelled.
    EXPECT_TRUE(equipment.count("1101") && equipment.count("1102"));
    EXPECT_EQ(levelled, equipment);
}

} // namespace
