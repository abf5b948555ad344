/*
 * Pins the rules by which gift products are listed, advertised, triggered and reset. The fixture
 * builds an account and a catalogue in memory without a server, and the tests fill the catalogue
 * with products and records joined by product id. Conditions are evaluated against the account,
 * the catalogue and a context that tells what has just happened. The filing tests go one level up,
 * to the manager, which evaluates its offers and files those that pass under their trigger. The
 * last tests cover how a record is merged or replaced and how its reset days are counted.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "shops/CustomStoreManager.h"
#include "shops/NetCustomStore.h"
#include "shops/data/CustomStoreData.h"
#include "support/client/ClientTest.h"

namespace {

using Game::CustomStoreProduct;
using Game::CustomStoreRecord;
using Condition = Game::CustomStoreADConditionData::ECustomStore_ADCondition;
using Trigger = CustomStoreProduct::ECustomStore_ADTrigger;
using eng::DateTime;

// A blank account at level 3 with 100 money on the manual clock, and a catalogue the cases fill.
class GiftStoreRulesTest : public gc_test::ClientTest {
protected:
    // The item table is filled before the account is made, so the account's item code finds item
    // 1901 known from the start.
    GiftStoreRulesTest() {
        Game::ItemStaticData::InitStaticData("ID,TYPE,NAME,STACK_LIMIT\n1901,25,I,999\n", true);
        account = std::make_unique<Game::AccountManager>();
        account->AccountData = std::make_shared<Game::AccountData>();
        Info().Level = 3;
        Info().Money = 100;
        catalogue.CustomStoreData = std::make_shared<Game::CustomStoreData>();
    }
    // Returns a reference into the account's data, so a test changes level or money in place.
    Game::AccountInfo& Info() { return *account->AccountData->Info; }
    Game::CustomStoreData& Data() { return *catalogue.CustomStoreData; }
    // The tests call this several times and expect equal values, which works only because the
    // clock does not move by itself during a test.
    static DateTime Now() { return Game::TimeHelper::NowTime(); }
    // Replaces the held items with this single entry and then rebuilds the item manager's map,
    // without which lookups would still go by the old items. A count of 0 still leaves an entry in
    // the list.
    void Hold(const std::string& itemId, int count) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = "u" + itemId;
        item->_StaticID = itemId;
        item->Count = count;
        account->AccountData->Items = {item};
        account->ItemManager->InitItemsMap();
    }
    // The returned pointer is the one in the list, so a test can add a product and set its fields
    // afterwards. Products stay in the order they were added, which the listing test relies on.
    std::shared_ptr<CustomStoreProduct> Add(const std::string& id) {
        auto product = std::make_shared<CustomStoreProduct>();
        product->_id = id;
        Data().StoreList.push_back(product);
        return product;
    }
    // Links the record to a product through the id alone; no product needs to exist. A second
    // record for the same id would simply be appended.
    std::shared_ptr<CustomStoreRecord> RecordOf(const std::string& id, int bought) {
        auto record = std::make_shared<CustomStoreRecord>();
        record->StoreID = id;
        record->BuyCount = bought;
        Data().RecordList.push_back(record);
        return record;
    }
    // Lists the ids shown for the account's own level, which is 3 unless a test changes it.
    std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        for (const auto& product : Data().GetShowStoreList(Info().Level))
            ids.push_back(product->StoreID());
        return ids;
    }
    // The account data is lent as a plain pointer for the call; the account keeps owning it.
    std::vector<std::string> Advertised() {
        std::vector<std::string> ids;
        for (const auto& product : catalogue.GetCanADList(account->AccountData.get()))
            ids.push_back(product->StoreID());
        return ids;
    }

    std::unique_ptr<Game::AccountManager> account;
    Game::NetCustomStore catalogue;
};

TEST_F(GiftStoreRulesTest, TheListingDropsWhatMayNotBeShownAndKeepsTheServersOrder) {
    // A limit of 1, one purchase and a reset interval of 0 mean that it can never be bought again,
    // so it leaves the listing.
    auto oneOff = Add("OneOffBought");
    oneOff->BuyLimit = 1;
    oneOff->ResetInterval = 0;
    RecordOf("OneOffBought", 1);
    auto timed = Add("TimedBought"); // the same one-off, time-limited: stays and shows sold out
    timed->BuyLimit = 1;
    timed->ResetInterval = 0;
    timed->IsLimitTime = true;
    timed->StartTime = Now().AddHours(-1);
    timed->EndTime = Now().AddHours(1);
    RecordOf("TimedBought", 1);
    // Products switched on by a trigger stay hidden without a record, and also with a record whose
    // trigger flag is not set; only the flag brings them in.
    Add("WaitsNoRecord")->IsOnByTrigger = true;
    Add("WaitsUnset")->IsOnByTrigger = true;
    RecordOf("WaitsUnset", 0);
    Add("Switched")->IsOnByTrigger = true;
    RecordOf("Switched", 0)->IsTriggerOn = true;
    // Both ends of the window count as inside: a product that starts or ends exactly now is
    // listed, while one that ended a second ago is not.
    auto starts = Add("StartsNow");
    starts->IsLimitTime = true;
    starts->StartTime = Now();
    starts->EndTime = Now().AddDays(1);
    auto ends = Add("EndsNow");
    ends->IsLimitTime = true;
    ends->StartTime = Now().AddDays(-1);
    ends->EndTime = Now();
    auto ended = Add("Ended");
    ended->IsLimitTime = true;
    ended->EndTime = Now().AddSeconds(-1);
    // The level limit is a minimum: at account level 3, a limit of 3 is met and 4 is not.
    Add("Level3")->LevelLimit = 3;
    Add("Level4")->LevelLimit = 4;
    EXPECT_EQ(Listed(), (std::vector<std::string>{"TimedBought", "Switched", "StartsNow", "EndsNow", "Level3"}));
}

TEST_F(GiftStoreRulesTest, AProductWithoutABuyLimitIsAdvertisedOnlyUntilItHasARecord) {
    Add("Unlimited");
    Add("Resting")->BuyLimit = 5;
    // The next advert time lies a minute ahead, so this product has to wait. The one below is due
    // exactly now, which is enough, and with 4 of 5 bought it still has one purchase left.
    RecordOf("Resting", 0)->NextADTime = Now().AddMinutes(1);
    Add("Rested")->BuyLimit = 5;
    RecordOf("Rested", 4)->NextADTime = Now();
    Add("Level4")->LevelLimit = 4;
    EXPECT_EQ(Advertised(), (std::vector<std::string>{"Unlimited", "Rested"}));
    // A record with 0 purchases already takes the product without a limit off the list, so it is
    // the record's presence that counts and not its number.
    RecordOf("Unlimited", 0);
    EXPECT_EQ(Advertised(), (std::vector<std::string>{"Rested"}));
}

// One condition with its two values, the state of the account and the context it is checked in.
// Which of these fields matter depends on the condition.
struct ConditionCase {
    const char* name;
    Condition condition;
    const char* value1;
    const char* value2;
    int money;
    int held1901;
    Game::NetCustomStore::TriggerContext context;
    bool holds;
};

class GiftConditionTest : public GiftStoreRulesTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(GiftConditionTest, TheConditionHoldsAsItsValuesAndTheEvaluationSay) {
    const ConditionCase& c = GetParam();
    Info().Money = c.money;
    Hold("1901", c.held1901);
    // Present in each case but read only by the queue conditions: product Q has been triggered and
    // then bought once.
    auto queued = Add("Q");
    RecordOf("Q", 1)->IsTriggerOn = true;
    Game::CustomStoreADConditionData condition;
    condition.Condition = static_cast<int>(c.condition);
    condition.Value1 = c.value1;
    condition.Value2 = c.value2;
    EXPECT_EQ(catalogue.CheckCondition(*account, condition, c.context), c.holds) << c.name;
}

// The context fields are, by position, the product just bought, the defeat mark, the lucky-cat
// step and the boss type of the battle stage. The last is optional, so no battle stage differs
// from an empty type.
const Game::NetCustomStore::TriggerContext kPlain{};
const Game::NetCustomStore::TriggerContext kDefeat{"", "FailStage", "", std::nullopt};
const Game::NetCustomStore::TriggerContext kDefeatInBossStage{"", "FailStage", "", std::string("3")};

// Item id 1 stands for money and holds below the threshold: 99 of 100 passes and 100 does not. For
// item 1901 the count must reach it: 3 of 3 passes and 2 does not. Thresholds must be plain
// digits, so 1e3 and +100 fail although 99 is below both. A boss type needs both the defeat mark
// and the matching stage. An unknown condition holds, so it does not block an offer.
INSTANTIATE_TEST_SUITE_P(
    Conditions, GiftConditionTest,
    ::testing::Values(
        ConditionCase{"money below the threshold", Condition::ItemLess, "1", "100", 99, 0, kPlain, true},
        ConditionCase{"money at the threshold", Condition::ItemLess, "1", "100", 100, 0, kPlain, false},
        ConditionCase{"an item held at the threshold", Condition::ItemLess, "1901", "3", 100, 3, kPlain, true},
        ConditionCase{"an item held below it", Condition::ItemLess, "1901", "3", 100, 2, kPlain, false},
        ConditionCase{"a threshold not in digits", Condition::ItemLess, "1", "1e3", 99, 0, kPlain, false},
        ConditionCase{"a signed threshold", Condition::ItemLess, "1", "+100", 99, 0, kPlain, false},
        ConditionCase{"no defeat, no boss type", Condition::StageFail, "", "", 100, 0, kPlain, true},
        ConditionCase{"a defeat, no boss type", Condition::StageFail, "", "", 100, 0, kDefeat, false},
        ConditionCase{"a defeat without a battle stage", Condition::StageFail, "3", "", 100, 0, kDefeat, false},
        ConditionCase{"a defeat in the boss's stage", Condition::StageFail, "3", "", 100, 0, kDefeatInBossStage, true},
        ConditionCase{"a boss stage without a defeat",
                      Condition::StageFail,
                      "3",
                      "",
                      100,
                      0,
                      {"", "", "", std::string("3")},
                      false},
        ConditionCase{"no lucky-cat play", Condition::LuckyCat, "2", "", 100, 0, kPlain, false},
        ConditionCase{"a lucky-cat step reached", Condition::LuckyCat, "2", "", 100, 0, {"", "", "2", {}}, true},
        ConditionCase{"a lucky-cat step short", Condition::LuckyCat, "2", "", 100, 0, {"", "", "1", {}}, false},
        ConditionCase{"the product just bought", Condition::BuyGift, "G1", "", 100, 0, {"G1", "", "", {}}, true},
        ConditionCase{"another product bought", Condition::BuyGift, "G1", "", 100, 0, {"G2", "", "", {}}, false},
        ConditionCase{"the account level reached", Condition::AccountLevel, "3", "", 100, 0, kPlain, true},
        ConditionCase{"the account level short", Condition::AccountLevel, "4", "", 100, 0, kPlain, false},
        ConditionCase{"a role not owned", Condition::Role, "1002", "", 100, 0, kPlain, false},
        ConditionCase{"an empty queue", Condition::Queue, "", "", 100, 0, kPlain, true},
        ConditionCase{"a queue product bought after its trigger", Condition::Queue, "Q", "", 100, 0, kPlain, true},
        ConditionCase{"a queue product without a record", Condition::Queue, "R", "", 100, 0, kPlain, false},
        ConditionCase{"an unknown condition", static_cast<Condition>(42), "x", "y", 100, 0, kPlain, true}),
    [](const auto& testCase) {
        // Test names may hold only letters, digits and underscores, so other characters become
        // underscores, as in money_below_the_threshold. Two cases must not end up with the same
        // name.
        std::string name = testCase.param.name;
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can have.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(GiftStoreRulesTest, AValueNotInDigitsIsLogged) {
    eng::log::Capture log;
    Game::CustomStoreADConditionData condition;
    condition.Condition = static_cast<int>(Condition::AccountLevel);
    // The leading space makes the value invalid although the account's level is 3: it is not
    // trimmed, the condition fails, and the log shows the value in quotes.
    condition.Value1 = " 3";
    EXPECT_FALSE(catalogue.CheckCondition(*account, condition, kPlain));
    EXPECT_TRUE(log.HasError("\" 3\""));
}

class GiftFilingTest : public GiftStoreRulesTest {
protected:
    // The manager belongs to the account, so the plain pointer stays valid as long as the fixture
    // does. It gets a catalogue of its own, made from the fixture's.
    GiftFilingTest() {
        manager = account->CustomStoreManager.get();
        manager->_NetCustomStore = std::make_shared<Game::NetCustomStore>(catalogue);
    }
    // Adds an offer to the manager's catalogue with its trigger and its chance, where 1 means
    // certain. Without conditions, the chance and the trigger alone decide.
    std::shared_ptr<CustomStoreProduct> Offer(const std::string& id, Trigger trigger, float chance) {
        auto product = std::make_shared<CustomStoreProduct>();
        product->_id = id;
        product->AD_Trigger = static_cast<int>(trigger);
        product->AD_Probability = chance;
        manager->GetCustomStoreData()->StoreList.push_back(product);
        return product;
    }
    Game::CustomStoreManager* manager = nullptr;
};

TEST_F(GiftFilingTest, ACertainOfferIsFiledAtEveryEvaluationOnceAndTriggerNoneNever) {
    Offer("Always", Trigger::Login, 1);
    Offer("Never", Trigger::None, 1);
    auto later = Offer("LuckyOnly", Trigger::RightNow, 1);
    Game::CustomStoreADConditionData lucky;
    lucky.Condition = static_cast<int>(Condition::LuckyCat);
    lucky.Value1 = "1";
    later->AD_ConditionList = {lucky};
    manager->RefreshTriggerList("", "", "");
    // The second evaluation passes the same offer again, and the map must still name it once.
    manager->RefreshTriggerList("", "", "");
    // LuckyOnly is missing because the third argument, the lucky-cat step, was empty, so its
    // condition did not hold.
    EXPECT_EQ(manager->TriggerProductMap, (std::map<Trigger, std::vector<std::string>>{{Trigger::Login, {"Always"}}}));
    // Filed offers stay in the map between evaluations, so it is emptied to see what the next one
    // files by itself.
    manager->TriggerProductMap.clear();
    manager->RefreshTriggerList("", "", "1");
    EXPECT_EQ(manager->TriggerProductMap, (std::map<Trigger, std::vector<std::string>>{
                                              {Trigger::Login, {"Always"}}, {Trigger::RightNow, {"LuckyOnly"}}}));
}

// The draw is random, so the bounds are wide: 200 rounds at one half average 100 with a standard
// deviation of about 7, which puts 50 and 150 some seven deviations away.
TEST_F(GiftFilingTest, AnOfferOfHalfAChanceIsFiledInSomeEvaluationsAndNotInOthers) {
    Offer("Half", Trigger::Lobby, 0.5f);
    int filed = 0;
    for (int i = 0; i < 200; ++i) {
        // Without emptying the map, an offer filed once would count in each later round.
        manager->TriggerProductMap.clear();
        manager->RefreshTriggerList("", "", "");
        filed += static_cast<int>(manager->TriggerProductMap.count(Trigger::Lobby));
    }
    EXPECT_GT(filed, 50);
    EXPECT_LT(filed, 150);
}

TEST_F(GiftFilingTest, NothingIsFiledWithoutACatalogue) {
    // With no catalogue at all, an evaluation must return quietly and leave the map empty.
    manager->_NetCustomStore.reset();
    manager->RefreshTriggerList("", "", "");
    EXPECT_TRUE(manager->TriggerProductMap.empty());
}

TEST_F(GiftStoreRulesTest, APurchaseOrAdvertMergeKeepsTheTriggerAndOfferEndWhileAQueriedRecordReplaces) {
    auto held = RecordOf("P", 0);
    held->IsTriggerOn = true;
    held->LimitEndTime = Now().AddHours(2);
    CustomStoreRecord reply;
    // The reply leaves the trigger flag and the offer end at their defaults, so the checks below
    // would fail if the merge copied those two as well.
    reply.StoreID = "P";
    reply.BuyCount = 1;
    reply.AccumulateBuyCount = 4;
    reply.NextADTime = Now().AddDays(1);
    Data().UpdateRecord(reply);
    // Compares pointers: the merge writes into the record already held, so others holding that
    // pointer see the new counts.
    EXPECT_EQ(Data().GetRecord("P"), held);
    EXPECT_TRUE(held->IsTriggerOn);
    EXPECT_EQ(held->LimitEndTime, Now().AddHours(2));
    EXPECT_EQ(held->BuyCount, 1);
    EXPECT_EQ(held->AccumulateBuyCount, 4);
    EXPECT_EQ(held->NextADTime, Now().AddDays(1));

    auto queried = std::make_shared<CustomStoreRecord>(reply);
    // Replacing swaps the whole object, so the trigger flag set earlier is gone and the record is
    // the queried one itself.
    Data().ReplaceRecord("P", queried);
    EXPECT_EQ(Data().GetRecord("P"), queried);
    EXPECT_FALSE(Data().GetRecord("P")->IsTriggerOn);
    // A record with a default id matches nothing held, so it joins P as the second entry.
    Data().UpdateRecord(CustomStoreRecord{});
    EXPECT_EQ(Data().RecordList.size(), 2u) << "a record of another product is appended";
}

TEST_F(GiftStoreRulesTest, ResetDaysCountFromTheResetsMidnightAndNeverGoBelowZero) {
    CustomStoreRecord record;
    // One minute before today's midnight, so the last reset was late yesterday. Days are counted
    // from yesterday's midnight: an interval of 1 ends today with 0 days left, and 3 leaves 2
    // days.
    record.LastReset = Game::TimeHelper::NowTime0000().AddMinutes(-1);
    // An interval of 0 means that the product never resets, however old the last reset is.
    EXPECT_EQ(record.ResetRemainDay(0), 0);
    EXPECT_FALSE(record.NeedReset(0));
    EXPECT_EQ(record.ResetRemainDay(1), 0);
    EXPECT_TRUE(record.NeedReset(1));
    EXPECT_EQ(record.ResetRemainDay(3), 2);
    EXPECT_FALSE(record.NeedReset(3));
    // Thirty days back with an interval of 3 lies 27 days overdue, and the result stops at 0
    // instead of going negative.
    record.LastReset = Now().AddDays(-30);
    EXPECT_EQ(record.ResetRemainDay(3), 0);
}

} // namespace
