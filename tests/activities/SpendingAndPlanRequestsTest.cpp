/*
 * Checks when the spending rewards, the first top-up and the growth plan ask the server, when a
 * held table or record answers instead, and what a claim changes in the held record. A test seeds
 * the event store, queries the manager so that it holds the seeded state, then claims and compares
 * the held record with the number of requests received. Replies arrive within the call, so results
 * are read on the next line with no frames stepped. Reseeding changes only the server's side until
 * the manager queries again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "activities/CostGoldRewardManager.h"
#include "activities/FirstAddGoldManager.h"
#include "activities/GrowthPlanManager.h"
#include "core/TimeHelper.h"
#include "devserver/DevEventStore.h"
#include "events/NewAccountCostGoldRewardManager.h"
#include "items/data/CreateItemResult.h"
#include "support/client/AccountServerTest.h"
#include "support/client/LobbyTest.h"

namespace {

using devserver::DevEventStore;
using nlohmann::ordered_json;

// These names pick the event family to seed; the two spending families take the same table and
// record shape.
constexpr const char* kCostGold = "CostGoldRewardHandler";
constexpr const char* kNewAccount = "NewAccountCostGoldRewardHandler";

// The index identifies the row in a claim and in the record's claimed list; the target is the
// spending it takes. The item is the same for every row, as the tests tell rows apart by these two
// numbers.
ordered_json Row(int target, int index) {
    return {{"TargetValue", target}, {"RewardItem", {{"IndexID", index}, {"ID", "301"}, {"Count", 2}}}};
}

// The spending rewards, the first top-up and the growth plan against the in-process development server's event
// store, every reply answered before its request returns. Seeds a test changes are put back when it ends.
class SpendingAndPlanRequestsTest : public gc_test::LobbyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        // A fixed game time, since whether an event is open depends on the clock.
        SetGameClock(At(2, 1, 12));
        HoldReplies("(no route)");
    }
    // The default window starts before the present and ends after it, so the event is open unless
    // a test passes other days.
    static void SeedSpending(const char* family, ordered_json rows, ordered_json record, double startDays = -1,
                             double endDays = 30) {
        DevEventStore::SetSeed(family, {{"AllRewardItems", std::move(rows)}}, startDays, endDays, std::move(record));
    }
    // The claim's answer, which must come before the call returns.
    template <class Send> std::shared_ptr<Game::CreateItemResult> Claim(Send&& send) {
        std::shared_ptr<Game::CreateItemResult> got;
        bool called = false;
        send([&](std::shared_ptr<Game::CreateItemResult> items) {
            got = items;
            called = true;
        });
        // A refusal answers with null, and so does a callback that never ran; this check tells the
        // two apart.
        EXPECT_TRUE(called);
        return got;
    }
    std::size_t Sent(const std::string& route) const { return Received(route).size(); }

    DevEventStore::Scope seeds_;
};

TEST_F(SpendingAndPlanRequestsTest, BothSpendingTablesHoldTheirRowsByTarget) {
    // Rows are seeded out of order and with the target 100 twice: the table must sort them and
    // keep both, giving 100, 100, 300, 500.
    for (const char* family : {kCostGold, kNewAccount})
        SeedSpending(family, ordered_json::array({Row(500, 3), Row(100, 1), Row(300, 2), Row(100, 4)}),
                     {{"AccumulateCostGold", 0}});
    // Both managers are used through their common base, so one loop holds them to the same rules.
    // The account keeps ownership of them.
    std::vector<Game::CostGoldRewardEvent*> events = {Account().CostGoldRewardManager.get(),
                                                      Account().NewAccountCostGoldRewardManager.get()};
    for (auto* event : events) {
        SCOPED_TRACE(event->QueryTableRoute);
        std::shared_ptr<Game::CostGoldRewardTable> got;
        event->QueryTable(false, [&](auto table) { got = table; });
        ASSERT_NE(got, nullptr);
        std::vector<int> targets;
        for (const auto& row : got->AllRewardItems)
            targets.push_back(row.TargetValue);
        EXPECT_EQ(targets, (std::vector<int>{100, 100, 300, 500}));
        // An empty callback is accepted; the query is made only for its effect on the request
        // count.
        event->QueryTable(true, {});
        EXPECT_EQ(Sent(event->QueryTableRoute), 2U) << "a forced query asks again";
    }
}

TEST_F(SpendingAndPlanRequestsTest, TheGeneralRecordIsAskedOnlyWithAnOpenHeldTableTheNewAccountOneAlways) {
    auto& general = *Account().CostGoldRewardManager;
    auto& fresh = *Account().NewAccountCostGoldRewardManager;
    bool answered = false;
    general.QueryRecord(true, [&](auto) { answered = true; });
    // Both records are asked in the same state, with no table held, so the difference in the
    // counts below comes from the managers alone.
    fresh.QueryRecord(true, {});
    EXPECT_FALSE(answered) << "no table held: no answer at all";
    EXPECT_EQ(Sent(general.QueryRecordRoute), 0U);
    EXPECT_EQ(Sent(fresh.QueryRecordRoute), 1U) << "the new-account record needs no table";

    general.QueryTable(false, {});
    ASSERT_NE(general.TableQuery.Held, nullptr);
    general.QueryRecord(true, [&](auto) { answered = true; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(Sent(general.QueryRecordRoute), 1U);

    // Ending the held table at the current time is enough to close it; the change is made on the
    // client's copy, so the refusal to ask comes from the held table and not from the server.
    general.TableQuery.Held->EndTime = Game::TimeHelper::NowTime();
    // Reset, because the query that succeeded above left it true.
    answered = false;
    general.QueryRecord(true, [&](auto) { answered = true; });
    EXPECT_FALSE(answered) << "the held table has closed";
    EXPECT_EQ(Sent(general.QueryRecordRoute), 1U);
}

TEST_F(SpendingAndPlanRequestsTest, AnUnreadableSpendingRecordIsHeldAsAnEmptyRecord) {
    // Text stands where a number and a list are expected. Reading it must still give a record,
    // with zero spent and nothing claimed, and not null.
    for (const char* family : {kCostGold, kNewAccount})
        SeedSpending(family, ordered_json::array({Row(100, 1)}),
                     {{"AccumulateCostGold", "lots"}, {"RewardedIndexID", "none"}});
    std::vector<Game::CostGoldRewardEvent*> events = {Account().CostGoldRewardManager.get(),
                                                      Account().NewAccountCostGoldRewardManager.get()};
    for (auto* event : events) {
        SCOPED_TRACE(event->QueryRecordRoute);
        // The general record is asked only while an open table is held, so the table has to come
        // first.
        event->QueryTable(false, {});
        std::shared_ptr<Game::CostGoldRewardRecord> got;
        event->QueryRecord(true, [&](auto record) { got = record; });
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got, event->RecordQuery.Held);
        EXPECT_EQ(got->AccumulateCostGold, 0);
        EXPECT_TRUE(got->RewardedIndexID.empty());
    }
}

TEST_F(SpendingAndPlanRequestsTest, ASpendingClaimMarksTheRowBeforeItsCallbackAndARefusalChangesNothing) {
    SeedSpending(kNewAccount, ordered_json::array({Row(200, 1), Row(800, 2)}),
                 {{"AccumulateCostGold", 200}, {"RewardedIndexID", ordered_json::array()}});
    auto& fresh = *Account().NewAccountCostGoldRewardManager;
    // Both are needed before a claim: the table supplies the row, and the record holds the
    // spending and the rows already claimed.
    fresh.QueryTable(false, {});
    fresh.QueryRecord(true, {});
    ASSERT_NE(fresh.TableQuery.Held, nullptr);
    ASSERT_NE(fresh.RecordQuery.Held, nullptr);
    // A copy of the rows, which stays valid whatever the manager later does with its held table.
    const auto rows = fresh.TableQuery.Held->AllRewardItems;
    EXPECT_TRUE(fresh.RecordQuery.Held->CanClaim(rows[0])) << "spending exactly the target reaches it";
    bool markedFirst = false;
    const auto items = Claim([&](auto done) {
        fresh.Receive(rows[0], [&, done](std::shared_ptr<Game::CreateItemResult> got) {
            // Read inside the callback, since a check after the call could not tell whether the
            // row was marked before or after the callback ran. A panel redrawn from the callback
            // depends on that order.
            markedFirst = fresh.RecordQuery.Held->IsClaimed(rows[0]);
            done(got);
        });
    });
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(markedFirst);
    std::string sent;
    // The loop runs to the end of the journal, so the last request on the route is the one kept.
    for (const auto& request : session.server.Journal())
        if (request.route == fresh.ReceiveRewardRoute) sent = request.data;
    // The ordered JSON type keeps the keys as they were sent, where the plain one would sort them,
    // so the checks below test the order on the wire: AID first, then IndexID.
    const ordered_json body = ordered_json::parse(sent);
    ASSERT_GE(body.size(), 2U);
    EXPECT_EQ(body.begin().key(), "AID");
    EXPECT_EQ(std::next(body.begin()).key(), "IndexID");
    EXPECT_EQ(body.value("IndexID", 0), 1);

    EXPECT_EQ(Claim([&](auto done) { fresh.Receive(rows[1], done); }), nullptr) << "800 not reached";
    EXPECT_EQ(Claim([&](auto done) { fresh.Receive(rows[0], done); }), nullptr) << "claimed already";
    // After both refusals the list still holds just the index of the one granted claim, neither
    // repeated nor extended by row 2.
    EXPECT_EQ(fresh.RecordQuery.Held->RewardedIndexID, (std::vector<int>{1}));
}

// Switch 138 lets the general record be asked again and 133 the new-account one: with only 138 on,
// spending 5 sends one general request and no new-account request.
TEST_F(SpendingAndPlanRequestsTest, SpendingPremiumCurrencyAsksBothRecordsAgainUnderTheirSwitches) {
    auto& general = *Account().CostGoldRewardManager;
    // Without a held table the general record would not be asked under any switch, and the first
    // two cases would fail.
    general.QueryTable(false, {});
    const struct {
        std::vector<int> switches;
        std::size_t general, fresh;
    } cases[] = {{{138, 133}, 1, 1}, {{138}, 1, 0}, {{}, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switches.size());
        Account().AccountData->VersionControlInfo = gc_test::Switches(c.switches);
        // The counts run on from case to case, so each case compares with the number before its
        // own spending.
        const std::size_t before = Sent(general.QueryRecordRoute);
        const std::size_t freshBefore = Sent(Account().NewAccountCostGoldRewardManager->QueryRecordRoute);
        Account().AddGold(-5);
        EXPECT_EQ(Sent(general.QueryRecordRoute) - before, c.general);
        EXPECT_EQ(Sent(Account().NewAccountCostGoldRewardManager->QueryRecordRoute) - freshBefore, c.fresh);
    }
}

TEST_F(SpendingAndPlanRequestsTest, TheFirstTopUpIsAskedAgainUntilMadeAndClaimedAndItsClaimFollowsTheRecord) {
    DevEventStore::SetSeed("FirstAddGoldHandler", ordered_json::object(), -1, 30,
                           {{"Complated", false}, {"Rewarded", false}});
    auto& first = *Account().FirstAddGoldManager;
    // Returns the record handed to the callback, or null if no answer came, so a null check on the
    // result also checks that the callback ran.
    const auto query = [&] {
        std::shared_ptr<Game::FirstAddGoldRecord> got;
        first.QueryFirstAddGoldRecord([&](auto record) { got = record; });
        return got;
    };
    ASSERT_NE(query(), nullptr);
    ASSERT_NE(query(), nullptr);
    EXPECT_EQ(Sent(first.QueryRecordRoute), 2U) << "not made: each opening asks";
    EXPECT_EQ(Claim([&](auto done) { first.ReceiveReward(done); }), nullptr) << "no top-up made yet";
    EXPECT_FALSE(first.Record.Held->Rewarded);

    // The server now counts the top-up as made, but the held record still says otherwise until the
    // next query.
    DevEventStore::SetSeed("FirstAddGoldHandler", ordered_json::object(), -1, 30,
                           {{"Complated", true}, {"Rewarded", false}});
    // This is the third request: the held record was not yet made and claimed, so it could not
    // answer. The total of 3 below shows that the claim itself asks for no record.
    ASSERT_TRUE(query()->Complated);
    const auto items = Claim([&](auto done) { first.ReceiveReward(done); });
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->Items.size(), 3U) << "the rows of reward table 128";
    EXPECT_TRUE(first.Record.Held->Rewarded);
    EXPECT_EQ(Sent(first.QueryRecordRoute), 3U);
    ASSERT_NE(query(), nullptr);
    EXPECT_EQ(Sent(first.QueryRecordRoute), 3U) << "made and claimed: the held record answers";
    EXPECT_EQ(Claim([&](auto done) { first.ReceiveReward(done); }), nullptr) << "claimed already";
    // The held record would answer from here on; clearing it makes the next query go to the server
    // as the fourth request.
    first.ClearCache();
    query();
    EXPECT_EQ(Sent(first.QueryRecordRoute), 4U);
}

// Each case seeds its own record and queries it before claiming, so nothing granted in one case
// carries over to the next.
TEST_F(SpendingAndPlanRequestsTest, AGrowthPlanClaimNeedsAnActivePlanAndAnUnclaimedRowAndSendsItsID) {
    auto& plan = *Account().GrowthPlanManager;
    const struct {
        const char* name;
        bool active;
        std::vector<std::string> claimed;
        const char* id;
        bool granted;
    } cases[] = {{"not active", false, {}, "1", false},
                 {"claimed already", true, {"1"}, "1", false},
                 {"no such row", true, {}, "99", false},
                 {"reached and unclaimed", true, {}, "1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DevEventStore::SetSeed("GrowthPlanHandler", ordered_json::object(), -1, 30,
                               {{"IsActive", c.active}, {"RewardedIDs", c.claimed}});
        bool ok = false;
        plan.QueryRecord([&](bool answer) { ok = answer; });
        ASSERT_TRUE(ok);
        const auto items = Claim([&](auto done) { plan.Receive(c.id, done); });
        EXPECT_EQ(items != nullptr, c.granted);
        const auto& ids = plan.GrowthPlanRecord->RewardedIDs;
        // The ID is in the list once if it was granted now or had been claimed before, and
        // otherwise not at all. For the case claimed already, 1 means that the refused claim did
        // not add it a second time.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), c.id), c.granted || !c.claimed.empty() ? 1 : 0);
        // A claim that ends in a refusal is sent too: 99 has no row, yet it is the last ID the
        // server received in its case.
        EXPECT_EQ(Received(Game::GrowthPlanManager::ReceiveRoute).back().value("ID", ""), c.id);
    }
}

} // namespace
