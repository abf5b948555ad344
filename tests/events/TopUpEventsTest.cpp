/*
 * Drives the top-up event managers, the reward table cache and the shared reward records through a
 * logged-in test account, then checks both the client state and the requests sent. A test may
 * first seed an event's table and record; the manager's queries then fetch them and keep them in
 * its Held objects, and a claim updates the held record. Table and record are queried before a
 * claim, because the checks afterwards read them back from Held. Claims go through one helper that
 * turns the callback's answer into a return value, null meaning refused. Rules that need no
 * account, such as step keys and day counting, are tested as plain functions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "activities/BusinessActivityManager.h"
#include "activities/data/BusinessActivityImageDatas.h"
#include "activities/data/RewardItem.h"
#include "activities/data/RewardItemSimple.h"
#include "activities/data/RewardItems.h"
#include "core/TimeHelper.h"
#include "devserver/DevEventStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "events/AddGoldContinueManager.h"
#include "events/AddGoldRewardManager_A.h"
#include "events/AddGoldRewardManager_B.h"
#include "events/AddGoldRewardManager_C.h"
#include "events/AddGoldRewardManager_Step.h"
#include "events/ui/AddGoldReward_StepItem.h"
#include "events/ui/widgets/EventCountdown.h"
#include "items/data/CreateItemResult.h"
#include "lobby/ui/LobbyToolBar.h"
#include "net/http/WWWError.h"
#include "support/client/LobbyTest.h"

namespace {

using devserver::DevEventStore;
using nlohmann::ordered_json;

// These names pick the event family to seed, and they also begin the routes that the tests look
// up, as in AddGoldReward_A_Handler.QueryTable.
constexpr const char* kA = "AddGoldReward_A_Handler";
constexpr const char* kB = "AddGoldReward_B_Handler";
constexpr const char* kC = "AddGoldReward_C_Handler";
constexpr const char* kStep = "AddGoldReward_Step_Handler";
constexpr const char* kContinue = "AddGoldContinueHandler";

// Row(2, "50", 30) gives IndexID 2, ID "50" and Count 30; ordered_json keeps the members in that
// order.
ordered_json Row(int index, const char* id, int count) {
    return {{"IndexID", index}, {"ID", id}, {"Count", count}};
}

// The top-up events against the in-process development server's event store, every reply answered before its
// request returns. Seeds a test changes are put back when it ends.
class TopUpEventsTest : public gc_test::LobbyTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on an account
        // that did not log in.
        ASSERT_TRUE(loggedIn);
        // Noon on 1 February is the common starting point; tests about closing times or day
        // changes move the clock themselves.
        SetGameClock(At(2, 1, 12));
        // The name matches no route in use, so no reply is held back. Tests about waiting callers
        // call HoldReplies again with a real route.
        HoldReplies("(no route)");
    }
    // The event's seeded table, open from a day ago for 30 days, with this record for a new account.
    static void Seed(const char* family, ordered_json table, ordered_json record, double startDays = -1,
                     double endDays = 30) {
        // The window stands before the record here but last in Seed, where it can have defaults.
        // Both numbers are days relative to now: -40 and -10 describe an event that closed ten
        // days ago.
        DevEventStore::SetSeed(family, table, startDays, endDays, record);
    }
    // The member names of the last body sent on the route, in order.
    std::vector<std::string> LastBodyKeys(const std::string& route) const {
        // Each match overwrites the one before, so the body left at the end is the latest in the
        // journal.
        std::string last;
        for (const auto& request : session.server.Journal())
            if (request.route == route) last = request.data;
        std::vector<std::string> keys;
        // Parsing an empty string would throw. A route that was never called therefore gives an
        // empty list, and a caller's at(0) on it fails the test.
        if (last.empty()) return keys;
        // ordered_json keeps the members as they were sent; the plain json type would sort them by
        // name and hide the order under test.
        const ordered_json body = ordered_json::parse(last);
        for (auto it = body.begin(); it != body.end(); ++it)
            keys.push_back(it.key());
        return keys;
    }
    // Runs one claim and returns what its callback received. The callback holds references to the
    // locals got and called, so it must run before send returns; with a held reply it would later
    // write to variables that no longer exist.
    template <class Manager> std::shared_ptr<Game::CreateItemResult> Claim(Manager& manager, auto&& send) {
        std::shared_ptr<Game::CreateItemResult> got;
        bool called = false;
        send(manager, [&](std::shared_ptr<Game::CreateItemResult> items) {
            got = items;
            called = true;
        });
        // Tells a refusal, where the callback runs with null, from a claim that was never
        // answered; both would otherwise return null.
        EXPECT_TRUE(called);
        return got;
    }

    // As a member it lives as long as the fixture object, and gtest builds a new fixture for each
    // test, so one test's seeds do not reach the next.
    DevEventStore::Scope seeds_;
};

// ---- the shared records ----

TEST_F(TopUpEventsTest, ARowsOwnIconLiesInTheItemIconFolderAndWithoutOneTheItemsIconIsUsed) {
    Game::RewardItem row;
    row.ID = "50";
    EXPECT_EQ(row.IconFullName(), "Icon/Item/Gold") << "the item's own icon";
    row.Icon = "Event_Gold";
    EXPECT_EQ(row.IconFullName(), "Icon/Item/Event_Gold");
    // With an unknown item and no icon of its own, the row gives an empty path, not the bare
    // folder "Icon/Item/".
    row.ID = "no such item";
    row.Icon.clear();
    EXPECT_EQ(row.IconFullName(), "");
    EXPECT_EQ(row.ItemName(), "");
}

TEST_F(TopUpEventsTest, AShownNameIsTheServersNameInTheCurrentLanguageElseTheItemsName) {
    Game::RewardItem row;
    row.ID = "50";
    row.Count = 3;
    // Comparing with ItemName instead of a fixed text keeps the test independent of how the item
    // table words the name.
    EXPECT_EQ(row.ShownName(), row.ItemName());
    EXPECT_EQ(row.Name_ID_Count(), row.ItemName() + "(50) X 3");
    row.Name_Lang.ValueList = {{"ENG", "Festival gold"}};
    EXPECT_EQ(row.ShownName(), "Festival gold");
}

TEST_F(TopUpEventsTest, AChoiceShowsTheItemsNameWithItsCountAboveOneAndAPairNamesItsItem) {
    Game::RewardItem choice;
    choice.ID = "50";
    choice.Count = 1;
    EXPECT_EQ(Game::AddGoldReward_StepItem::ChoiceName(choice), choice.ItemName());
    // A count of 1 adds nothing to the name, while 5 adds "x5" without a space. The pair below has
    // its own format, with the ID in brackets and spaces around the x.
    choice.Count = 5;
    EXPECT_EQ(Game::AddGoldReward_StepItem::ChoiceName(choice), choice.ItemName() + "x5");
    Game::RewardItemSimple pair{"50", 3};
    EXPECT_EQ(pair.ToString(), choice.ItemName() + " (50) x 3");
    // Without an item name the ID takes its place and the bracketed part is dropped, so the text
    // is not left without a subject.
    pair.ID = "no such item";
    EXPECT_EQ(pair.ToString(), "no such item x 3");
}

TEST_F(TopUpEventsTest, TheCountdownGoesNegativeOnceTheEndHasPassed) {
    eng::ui::Text* texts[4];
    // The loop variable is a reference to the pointer, so the assignment fills the array slot; a
    // plain copy would leave the four pointers uninitialised.
    for (auto*& text : texts)
        text = eng::ui::CreateUIObject("Countdown")->AddComponent<eng::ui::Text>();
    const eng::DateTime now = Game::TimeHelper::NowTime();
    Game::EventCountdown::Write(now.AddDays(2).AddHours(3).AddMinutes(4).AddSeconds(5), texts[0], texts[1], texts[2],
                                texts[3]);
    EXPECT_EQ(texts[0]->text + ":" + texts[1]->text + ":" + texts[2]->text + ":" + texts[3]->text, "2:3:4:5");
    // 26 hours past the end reads as -1 day and -2 hours: each part is cut toward zero and carries
    // its own sign, rather than borrowing to give -2 days and 22 hours.
    Game::EventCountdown::Write(now.AddDays(-1).AddHours(-2), texts[0], texts[1], texts[2], texts[3]);
    EXPECT_EQ(texts[0]->text + ":" + texts[1]->text + ":" + texts[2]->text + ":" + texts[3]->text, "-1:-2:0:0");
}

// ---- BusinessActivityManager ----

TEST_F(TopUpEventsTest, TwoCallersBeforeTheReplyShareOneRequestAndOneStoredTable) {
    auto& manager = *Account().BusinessActivityManager;
    // Holding this route opens a gap between request and reply, which is needed for a second
    // caller to arrive while the first is still waiting.
    HoldReplies(Game::BusinessActivityManager::QueryRewardTableRoute);
    std::shared_ptr<Game::RewardItems> first, second;
    int answers = 0;
    manager.QueryRewardTable("135", [&](auto table) {
        first = table;
        ++answers;
    });
    manager.QueryRewardTable("135", [&](auto table) {
        second = table;
        ++answers;
    });
    ASSERT_EQ(HeldReplies().size(), 1U) << "the second caller waits for the first request";
    EXPECT_EQ(answers, 0);
    // The argument lists positions among the held replies. Releasing this single reply must run
    // both callbacks.
    ReleaseHeld({0});
    EXPECT_EQ(answers, 2);
    ASSERT_NE(first, nullptr);
    // This compares pointers, not contents: both callers and the manager's map share one table
    // object, so a change made through one is seen by the others.
    EXPECT_EQ(first, second);
    EXPECT_EQ(manager.ActivityRweardTables.at("135"), first);
    EXPECT_EQ(first->AllRewardItems.size(), 2U);
    EXPECT_EQ(Received(Game::BusinessActivityManager::QueryRewardTableRoute).at(0).value("Version", ""), "135");

    // No further release follows, and the request count stays at 1, so this answer can only come
    // from the stored table.
    std::shared_ptr<Game::RewardItems> third;
    manager.QueryRewardTable("135", [&](auto table) { third = table; });
    EXPECT_EQ(third, first) << "the stored table answers at once";
    EXPECT_EQ(manager.RewardTableRequests, 1);
}

TEST_F(TopUpEventsTest, AFailedRewardTableGivesEveryWaitingCallerNoneAndStoresNothing) {
    auto& manager = *Account().BusinessActivityManager;
    HoldReplies(Game::BusinessActivityManager::QueryRewardTableRoute);
    int nones = 0;
    // Each callback adds 1 when it is given null, so a total of 2 shows that both waiting callers
    // heard of the failure.
    for (int i = 0; i < 2; ++i)
        manager.QueryRewardTable("999", [&](auto table) { nones += table ? 0 : 1; });
    ASSERT_EQ(HeldReplies().size(), 1U);
    EXPECT_NE(HeldReplies()[0].error, nullptr) << "the server has no table of that id";
    ReleaseHeld({0});
    EXPECT_EQ(nones, 2);
    EXPECT_FALSE(manager.ActivityRweardTables.contains("999"));
    // The two callers above shared request 1. If the failed request still counted as pending, this
    // call would join it and the count would stay at 1 instead of reaching 2. An empty callback is
    // accepted.
    manager.QueryRewardTable("999", {});
    EXPECT_EQ(manager.RewardTableRequests, 2) << "nothing stored: the next call asks again";
}

TEST_F(TopUpEventsTest, ARewardTableWithoutRowsIsKeptAndNotAskedAgain) {
    auto& manager = *Account().BusinessActivityManager;
    HoldReplies(Game::BusinessActivityManager::QueryRewardTableRoute);
    std::shared_ptr<Game::RewardItems> got;
    manager.QueryRewardTable("135", [&](auto table) { got = table; });
    ASSERT_EQ(HeldReplies().size(), 1U);
    // While the reply is held its body can still be replaced, so the manager receives a table with
    // no rows. The assertion protects the dereference on the next line.
    ASSERT_NE(HeldReplies()[0].reply, nullptr);
    *HeldReplies()[0].reply = nlohmann::ordered_json{{"AllRewardItems", nlohmann::ordered_json::array()}};
    ReleaseHeld({0});
    // A table without rows is a valid answer and differs from null, which stands for failure.
    // Treating empty as missing would send a new request on each call.
    ASSERT_NE(got, nullptr) << "the row-less table reaches the caller";
    EXPECT_TRUE(got->AllRewardItems.empty());
    std::shared_ptr<Game::RewardItems> again;
    manager.QueryRewardTable("135", [&](auto table) { again = table; });
    EXPECT_EQ(again, got);
    EXPECT_EQ(manager.RewardTableRequests, 1) << "a kept table answers at once";
}

TEST_F(TopUpEventsTest, TheDayChangeDropsTheTopUpCachesButKeepsTheRewardTablesAndPictures) {
    Game::AccountManager& account = Account();
    account.BusinessActivityManager->QueryRewardTable("135", {});
    account.BusinessActivityManager->QueryActivityImageData({});
    account.AddGoldRewardManager_A->QueryAccumulateAddGoldTable_A({});
    account.AddGoldContinueManager->QueryTable({});
    // These checks show that the caches were filled, without which finding them null after the day
    // change would prove nothing.
    ASSERT_NE(account.AddGoldRewardManager_A->TableQuery.Held, nullptr);
    ASSERT_NE(account.BusinessActivityManager->BusinessActivityImageDatas, nullptr);
    EXPECT_EQ(account.BusinessActivityManager->BusinessActivityImageDatas->Datas.at(0).Version, "130");

    Game::LobbyToolBar::ProcessReQueryBusinessActivity();
    // Held is still null right after the call although replies are immediate, so the day change
    // empties this cache without filling it again; the next query does that.
    EXPECT_EQ(account.AddGoldRewardManager_A->TableQuery.Held, nullptr);
    EXPECT_EQ(account.AddGoldContinueManager->Table.Held, nullptr);
    EXPECT_TRUE(account.BusinessActivityManager->ActivityRweardTables.contains("135"));
    EXPECT_NE(account.BusinessActivityManager->BusinessActivityImageDatas, nullptr);
    account.AddGoldRewardManager_A->QueryAccumulateAddGoldTable_A({});
    EXPECT_EQ(Received("AddGoldReward_A_Handler.QueryTable").size(), 2U) << "the next query asks again";
}

// ---- accumulated top-up A, B and C ----

TEST_F(TopUpEventsTest, ARowsArriveSortedAReachedTargetIsClaimableAndAClaimMarksOnlyItsRow) {
    // The targets are seeded out of order, 300, 100, 600, with IndexIDs 2, 1, 3. After sorting by
    // target, rows[1] is the 300 row with IndexID 2, which shows that a claim sends the IndexID
    // and not the position.
    Seed(kA,
         {{"AllRewardItems", ordered_json::array({{{"TargetValue", 300}, {"RewardItem", Row(2, "50", 30)}},
                                                  {{"TargetValue", 100}, {"RewardItem", Row(1, "1", 1000)}},
                                                  {{"TargetValue", 600}, {"RewardItem", Row(3, "64", 3)}}})}},
         {{"AccumulateAddGold", 300}, {"RewardedIndexID", ordered_json::array()}});
    auto& a = *Account().AddGoldRewardManager_A;
    a.QueryAccumulateAddGoldTable_A({});
    a.QueryAccumulateAddGoldRecord_A(false, {});
    ASSERT_NE(a.TableQuery.Held, nullptr);
    ASSERT_NE(a.RecordQuery.Held, nullptr);
    // A reference into the held table, used until the end of the test, so nothing in between may
    // clear or replace that table.
    const auto& rows = a.TableQuery.Held->AllRewardItems;
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].TargetValue, 100);
    EXPECT_EQ(rows[1].TargetValue, 300);
    EXPECT_EQ(rows[2].TargetValue, 600);
    // Used before the claim only. Later checks go through RecordQuery.Held again and so stay right
    // even if the claim puts a new record object there.
    const auto& record = *a.RecordQuery.Held;
    EXPECT_TRUE(Game::AddGoldRewardManager_A::CanClaim(rows[1], record)) << "300 of 300: reached exactly";
    EXPECT_FALSE(Game::AddGoldRewardManager_A::CanClaim(rows[2], record));

    // The balance is taken before the claim, so the expected gain is exactly the row's Count of
    // 30, whatever gold the account starts with.
    const auto gold = Info().Gold();
    auto items = Claim(a, [&](auto& m, auto done) { m.ReceiveReward(rows[1], done); });
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(LastBodyKeys("AddGoldReward_A_Handler.ReceiveReward").at(0), "AID");
    EXPECT_EQ(Received("AddGoldReward_A_Handler.ReceiveReward").back().value("IndexID", 0), 2);
    EXPECT_EQ(a.RecordQuery.Held->RewardedIndexID, std::vector<int>{2}) << "only the claimed row";
    // The 100 row is also reached by 300 and is not in the claimed list, so claiming its neighbour
    // must leave it open.
    EXPECT_TRUE(Game::AddGoldRewardManager_A::CanClaim(rows[0], *a.RecordQuery.Held));
    EXPECT_EQ(Info().Gold(), gold + 30) << "the reward is applied";

    EXPECT_EQ(Claim(a, [&](auto& m, auto done) { m.ReceiveReward(rows[1], done); }), nullptr)
        << "the server refuses a second claim of the row";
    EXPECT_EQ(a.RecordQuery.Held->RewardedIndexID, std::vector<int>{2});
    EXPECT_EQ(Info().Gold(), gold + 30);
}

TEST_F(TopUpEventsTest, RecordQueriesAnswerFromTheHeldRecordUnlessForced) {
    auto& a = *Account().AddGoldRewardManager_A;
    // The first argument is the force flag. The first call finds nothing held and asks the server,
    // the second is answered from Held, and the forced one asks again, making two requests.
    a.QueryAccumulateAddGoldRecord_A(false, {});
    a.QueryAccumulateAddGoldRecord_A(false, {});
    EXPECT_EQ(Received("AddGoldReward_A_Handler.QueryRecord").size(), 1U);
    a.QueryAccumulateAddGoldRecord_A(true, {});
    EXPECT_EQ(Received("AddGoldReward_A_Handler.QueryRecord").size(), 2U);
}

TEST_F(TopUpEventsTest, ARecordThatNeedsAnOpenTableIsNotAskedBeforeOneIsHeld) {
    auto& a = *Account().AddGoldRewardManager_A;
    a.RecordNeedsOpenTable = true;
    bool called = false;
    a.QueryRecord(true, [&](auto) { called = true; });
    // Here the callback does not run at all, not even with null, so code that waits for an answer
    // must not count on one while this flag is set.
    EXPECT_FALSE(called) << "no table held: no answer at all";
    EXPECT_TRUE(Received("AddGoldReward_A_Handler.QueryRecord").empty());
    a.QueryAccumulateAddGoldTable_A({});
    a.QueryRecord(true, [&](auto record) { called = record != nullptr; });
    EXPECT_TRUE(called);
    // An end equal to the time just read already counts as closed. The force flag does not get
    // past this check, so the single request from the middle step stays the only one.
    a.TableQuery.Held->EndTime = Game::TimeHelper::NowTime();
    called = false;
    a.QueryRecord(true, [&](auto) { called = true; });
    EXPECT_FALSE(called) << "the held table has closed";
    EXPECT_EQ(Received("AddGoldReward_A_Handler.QueryRecord").size(), 1U);
}

TEST_F(TopUpEventsTest, ARecordReplyThatDoesNotReadKeepsTheHeldRecordOrHoldsAnEmptyOne) {
    // The usual table stays, but the record has text where a number and a list belong, so the
    // reply arrives without error and fails only when it is read.
    Seed(kA, DevEventStore::SeedTable(kA), {{"AccumulateAddGold", "lots"}, {"RewardedIndexID", "none"}});
    auto& a = *Account().AddGoldRewardManager_A;
    bool called = false;
    std::shared_ptr<Game::AccumulateAddGoldRecord> got;
    a.QueryAccumulateAddGoldRecord_A(true, [&](auto record) {
        called = true;
        got = record;
    });
    ASSERT_TRUE(called);
    EXPECT_EQ(got, nullptr) << "nothing was held";
    EXPECT_EQ(a.RecordQuery.Held, nullptr);
    // The same unreadable reply now gives a default record, with amount 0 and no claimed rows, and
    // that object is also stored in Held. Without the flag the caller got null.
    a.RecordQuery.EmptyWhenUnread = true;
    a.QueryAccumulateAddGoldRecord_A(true, [&](auto record) { got = record; });
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got, a.RecordQuery.Held);
    EXPECT_EQ(got->AccumulateAddGold, 0);
    EXPECT_TRUE(got->RewardedIndexID.empty());
}

TEST_F(TopUpEventsTest, AClaimOutsideTheWindowIsRefusedAndChangesNothing) {
    Seed(kA, DevEventStore::SeedTable(kA), {{"AccumulateAddGold", 900}, {"RewardedIndexID", ordered_json::array()}},
         -40, -10);
    auto& a = *Account().AddGoldRewardManager_A;
    a.QueryAccumulateAddGoldTable_A({});
    a.QueryAccumulateAddGoldRecord_A(false, {});
    // The table of a closed event is still delivered and held; CheckTime is what tells that its
    // window is over.
    ASSERT_NE(a.TableQuery.Held, nullptr);
    EXPECT_FALSE(a.TableQuery.Held->CheckTime());
    const auto row = a.TableQuery.Held->AllRewardItems.at(0);
    EXPECT_EQ(Claim(a, [&](auto& m, auto done) { m.ReceiveReward(row, done); }), nullptr);
    EXPECT_TRUE(a.RecordQuery.Held->RewardedIndexID.empty());
}

TEST_F(TopUpEventsTest, AHeldTableAnswersEvenPastItsEndUntilTheCacheIsCleared) {
    auto& a = *Account().AddGoldRewardManager_A;
    a.QueryAccumulateAddGoldTable_A({});
    ASSERT_NE(a.TableQuery.Held, nullptr);
    // A second owner of the table, which keeps its end time readable and lets the later answer be
    // compared by identity.
    const auto held = a.TableQuery.Held;
    SetGameClock(held->EndTime.AddDays(1));
    std::shared_ptr<Game::AccumulateAddGoldTable_A> answered;
    a.QueryAccumulateAddGoldTable_A([&](auto table) { answered = table; });
    EXPECT_EQ(answered, held);
    // The cache does not look at the window, so whoever receives a held table must call CheckTime
    // before treating the event as open.
    EXPECT_FALSE(answered->CheckTime());
    EXPECT_EQ(Received("AddGoldReward_A_Handler.QueryTable").size(), 1U);
    a.ClearCache();
    a.QueryAccumulateAddGoldTable_A({});
    EXPECT_EQ(Received("AddGoldReward_A_Handler.QueryTable").size(), 2U);
}

TEST_F(TopUpEventsTest, BOffersOneClaimAtTheTargetAndAfterItEveryRowReadsClaimed) {
    Seed(kB, {{"TargetValue", 500}, {"AllRewardItems", ordered_json::array({Row(1, "301", 5), Row(2, "64", 2)})}},
         {{"AccumulateAddGold", 500}, {"RewardedIndexID", ordered_json::array()}});
    auto& b = *Account().AddGoldRewardManager_B;
    b.QueryTable(false, {});
    b.QueryRecord(false, {});
    ASSERT_NE(b.RecordQuery.Held, nullptr);
    // 500 of 500 is enough: the target counts as reached when the amount equals it.
    EXPECT_TRUE(Game::AddGoldSingleTargetEvent::ClaimOffered(*b.TableQuery.Held, *b.RecordQuery.Held));
    const Game::RewardItem chosen = b.TableQuery.Held->AllRewardItems.at(1);
    ASSERT_NE(Claim(b, [&](auto& m, auto done) { m.ReceiveReward(chosen, done); }), nullptr);
    EXPECT_EQ(Received("AddGoldReward_B_Handler.ReceiveReward").back().value("IndexID", 0), 2);
    // The claim named IndexID 2 alone, yet row 1 must read as claimed too, since the event gives
    // one reward out of the list.
    for (const auto& row : b.TableQuery.Held->AllRewardItems)
        EXPECT_TRUE(Game::AddGoldSingleTargetEvent::IsClaimed(row, *b.RecordQuery.Held)) << row.IndexID;
    EXPECT_FALSE(Game::AddGoldSingleTargetEvent::ClaimOffered(*b.TableQuery.Held, *b.RecordQuery.Held));
}

TEST_F(TopUpEventsTest, CClaimsEveryRowWithABodyOfTheAccountOnly) {
    Seed(kC, {{"TargetValue", 500}, {"AllRewardItems", ordered_json::array({Row(1, "50", 50), Row(2, "301", 3)})}},
         {{"AccumulateAddGold", 650}, {"RewardedIndexID", ordered_json::array()}});
    auto& c = *Account().AddGoldRewardManager_C;
    c.QueryTable(false, {});
    c.QueryRecord(false, {});
    // Unlike A and B, this claim takes no row. The server grants both, and the record then lists
    // IndexIDs 1 and 2.
    auto items = Claim(c, [&](auto& m, auto done) { m.ReceiveReward(done); });
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->Items.size(), 2U);
    const auto body = Received("AddGoldReward_C_Handler.ReceiveReward").back();
    EXPECT_EQ(LastBodyKeys("AddGoldReward_C_Handler.ReceiveReward").at(0), "AID");
    EXPECT_FALSE(body.contains("IndexID"));
    EXPECT_FALSE(body.contains("Item"));
    EXPECT_EQ(c.RecordQuery.Held->RewardedIndexID, (std::vector<int>{1, 2}));
    EXPECT_EQ(Claim(c, [&](auto& m, auto done) { m.ReceiveReward(done); }), nullptr) << "claimed already";
}

// ---- the stepped top-up ----

TEST(AddGoldStepKey, AStepsKeyIsItsTargetInTheGeneralFloatForm) {
    const struct {
        float target;
        const char* key;
    } cases[] = {{150, "150"}, {99.5f, "99.5"}, {1000, "1000"}, {0.25f, "0.25"}};
    for (const auto& c : cases)
        EXPECT_EQ(Game::AddGoldRewardManager_Step::StepKey(c.target), c.key) << c.target;
}

TEST_F(TopUpEventsTest, AStepsTakenChoiceIsRecordedUnderItsKeyAndTheStepIsNoLongerClaimable) {
    auto& step = *Account().AddGoldRewardManager_Step;
    step.QueryTable(false, {});
    step.QueryRecord(false, {});
    ASSERT_NE(step.TableQuery.Held, nullptr);
    std::vector<float> targets;
    for (const auto& s : step.TableQuery.Held->StepDatas)
        targets.push_back(s.TargetValue);
    EXPECT_EQ(targets, (std::vector<float>{100, 200, 500, 1000})) << "sorted as they arrive";
    // Points into the held table and is used again after the claim, so the table must stay held
    // until then.
    const Game::AddGoldRewardItem_Step* second =
        Game::AddGoldRewardManager_Step::FindStep(*step.TableQuery.Held, "200");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Game::AddGoldRewardManager_Step::CanClaim(*second, *step.RecordQuery.Held));
    EXPECT_FALSE(Game::AddGoldRewardManager_Step::CanClaim(step.TableQuery.Held->StepDatas[0], *step.RecordQuery.Held))
        << "step 100 is taken in the demo record";

    // The arguments are the step's key and the IndexID of the choice taken within that step, so
    // the record gains the entry "200" with value 2.
    ASSERT_NE(Claim(step, [&](auto& m, auto done) { m.ReceiveReward("200", 2, done); }), nullptr);
    const auto keys = LastBodyKeys("AddGoldReward_Step_Handler.ReceiveReward");
    // Guards the range of three members built next. Just those three are compared, so the body may
    // carry more after them.
    ASSERT_GE(keys.size(), 3U);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 3),
              (std::vector<std::string>{"AID", "TargetValue", "IndexID"}));
    EXPECT_EQ(Received("AddGoldReward_Step_Handler.ReceiveReward").back().value("TargetValue", ""), "200");
    EXPECT_EQ(step.RecordQuery.Held->RewardedIndexID.at("200"), 2);
    EXPECT_FALSE(Game::AddGoldRewardManager_Step::CanClaim(*second, *step.RecordQuery.Held));
    // Asks for choice 1 after choice 2 was taken. The step as a whole is used up, and the stored
    // choice must remain 2.
    EXPECT_EQ(Claim(step, [&](auto& m, auto done) { m.ReceiveReward("200", 1, done); }), nullptr)
        << "one choice per step";
    EXPECT_EQ(step.RecordQuery.Held->RewardedIndexID.at("200"), 2);
}

// ---- the continuous top-up ----

TEST(AddGoldContinueRules, RewardCheckCountsTheDaysThatReachedTheSettingsAmount) {
    Game::AddGoldContinueTable table;
    // S300 asks for 300 on each of 3 days, and S100 for 100 on 1 day; the reward lists are left
    // empty because the check does not need them.
    table.Settings = {{"S300", 300, 3, {}}, {"S100", 100, 1, {}}};
    struct Case {
        const char* name;
        const char* id;
        std::map<std::string, int> days;
        std::vector<std::string> claimed;
        std::string reason;
    };
    // For S300 the days 300 and 500 count and 100 does not, which makes two of three; another 300
    // on day 9 completes it, so the days need not be consecutive. The GONE case fixes the order of
    // checks: a claimed ID is reported as rewarded before the table is searched, otherwise it
    // would give Error_Data.
    const Case cases[] = {
        {"300, 500 and 100 on three days: two count",
         "S300",
         {{"1", 300}, {"2", 500}, {"3", 100}},
         {},
         Game::AddGoldContinueManager::Error_AddGoldDay},
        {"a fourth day of 300", "S300", {{"1", 300}, {"2", 500}, {"3", 100}, {"9", 300}}, {}, ""},
        {"claimed, though the table lacks it", "GONE", {}, {"GONE"}, Game::AddGoldContinueManager::Error_Rewarded},
        {"an unknown id", "NONE", {{"1", 900}}, {}, Game::AddGoldContinueManager::Error_Data},
    };
    for (const Case& c : cases) {
        // Adds the case name to a failure message, since the cases share one expectation line.
        SCOPED_TRACE(c.name);
        Game::AddGoldContinueRecord record;
        record.DayOfGolds = c.days;
        record.RewardedIDs = c.claimed;
        EXPECT_EQ(Game::AddGoldContinueManager::RewardCheck(c.id, table, record), c.reason);
    }
}

TEST(AddGoldContinueRules, TheTabsAreTheDailyAmountsInTheOrderOfTheirFirstSetting) {
    Game::AddGoldContinueTable table;
    table.Settings = {{"A", 300, 3, {}}, {"B", 100, 1, {}}, {"C", 300, 5, {}}, {"D", 500, 2, {}}};
    // The amounts 300, 100, 300, 500 lose their repeat and keep the order of first appearance;
    // sorting them would put "100" first.
    EXPECT_EQ(table.GoldOfDays(), (std::vector<std::string>{"300", "100", "500"}));
    const auto shown = table.SettingsOfGold("300");
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].ID, "A");
    EXPECT_EQ(shown[1].ID, "C");
    // This map is keyed by the number, not the text. Under 300 it keeps table order, so the front
    // entry is A with 3 days and not C with 5.
    const auto byGold = table.GetMapByTargetGold();
    EXPECT_EQ(byGold.at(300).front().Day, 3);
}

TEST_F(TopUpEventsTest, TodaysAmountFollowsTheGameClocksDayWhenTheDeviceIsADayOff) {
    auto& manager = *Account().AddGoldContinueManager;
    manager.QueryTable({});
    manager.QueryRecord(false, {});
    ASSERT_NE(manager.Record.Held, nullptr);
    // Keys are the day of the year as text: 31 days of January plus 1 gives "32". The different
    // amounts show which day was read.
    manager.Record.Held->DayOfGolds = {{"32", 700}, {"33", 40}};
    // The two clocks lie eight hours apart on either side of midnight, so reading the device's
    // date would give 40 instead of 700.
    SetGameClock(At(2, 1, 23, 30));
    SetDeviceLocalTime(At(2, 2, 7, 30));
    EXPECT_EQ(Game::AddGoldContinueRecord::DayKey(At(2, 1, 0)), "32") << "the 1st of February is day 32";
    EXPECT_EQ(manager.TodayAddGold(), 700) << "the game clock's 1 February, not the device's 2 February";
    // The device time stays as it was, so the change to 40 comes from the game clock alone passing
    // midnight.
    SetGameClock(At(2, 2, 0, 30));
    EXPECT_EQ(manager.TodayAddGold(), 40);
}

TEST_F(TopUpEventsTest, AContinuousClaimSendsTheSettingsIdAndListsItOnce) {
    auto& manager = *Account().AddGoldContinueManager;
    // The table comes first because the record request carries a table ID, checked below as
    // AGC-DEMO.
    manager.QueryTable({});
    manager.QueryRecord(false, {});
    ASSERT_NE(manager.Record.Held, nullptr);
    EXPECT_EQ(Received("AddGoldContinueHandler.QueryRecord").back().value("TableID", ""), "AGC-DEMO");
    // Checks the held table and record on the client, with no request, and agrees with the server
    // accepting the claim that follows.
    EXPECT_EQ(Game::AddGoldContinueManager::RewardCheck("C2", *manager.Table.Held, *manager.Record.Held), "");
    ASSERT_NE(Claim(manager, [&](auto& m, auto done) { m.Receive("C2", done); }), nullptr);
    EXPECT_EQ(Received("AddGoldContinueHandler.Receive").back().value("ID", ""), "C2");
    EXPECT_EQ(manager.Record.Held->RewardedIDs, std::vector<std::string>{"C2"});
    EXPECT_EQ(Claim(manager, [&](auto& m, auto done) { m.Receive("C2", done); }), nullptr) << "claimed already";
    EXPECT_EQ(Claim(manager, [&](auto& m, auto done) { m.Receive("C1", done); }), nullptr) << "two of three days";
    // Neither refused claim left a trace: C2 is not listed twice and C1 is not listed at all.
    EXPECT_EQ(manager.Record.Held->RewardedIDs, std::vector<std::string>{"C2"});
}

TEST_F(TopUpEventsTest, TheContinuousRecordOfAnotherTableIsRefused) {
    auto& manager = *Account().AddGoldContinueManager;
    manager.QueryTable({});
    ASSERT_NE(manager.Table.Held, nullptr);
    // Changing the ID in the held table makes the record belong to a different table than the one
    // the client has.
    manager.Table.Held->_id = "OLD-TABLE";
    bool called = false;
    manager.QueryRecord(true, [&](auto record) {
        // The expectation inside the callback would pass unnoticed if the callback never ran, so
        // the flag proves that the refusal was reported.
        called = true;
        EXPECT_EQ(record, nullptr);
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(manager.Record.Held, nullptr);
}

} // namespace
