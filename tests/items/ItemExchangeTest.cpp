/*
 * Sends exchange and break requests from a logged-in client to a test server and checks items,
 * money and quest progress once the reply is in. Each of these tests gives the account its items,
 * sends the request, waits until the callback has run and then compares the client's state with
 * the amounts in the tables. The callback receives a reward list, or null when the server refuses.
 * The last two tests need no server: one checks how formulas are filtered and sorted, the other
 * how a formula cell shows its lock and shade.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ItemServerFixture.h"
#include "core/BaseBitData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "items/ItemExchangeManager.h"
#include "items/data/ItemExchangeStaticData.h"
#include "items/ui/widgets/ItemExchangeFormulaItem.h"
#include "quests/QuestManager.h"

namespace item_server_test {
namespace {

using Game::ItemExchangeManager;
using Game::ItemExchangeStaticData;
using Rewards = std::shared_ptr<ItemExchangeManager::ItemList>;

// F1 and F4 are equipment-material formulas (F4 behind switch 5), F2 a skill-material formula from level 50,
// F5 a formula whose switch is not a number.
constexpr const char* kFormulas =
    "ID,Type,SortValue,SourceItem,SourceCount,TargetItem,TargetCount,CostMoney,LevelLimit,Version\n"
    "F1,1,10,7001,10,7002,1,50,1,\n"
    "F2,2,20,7001,1,7002,1,0,50,\n"
    "F4,1,30,7002,5,7001,1,0,1,5\n"
    "F5,1,40,7002,5,7001,1,0,1,abc\n"
    ",1,50,7002,5,7001,1,0,1,\n";

class ItemExchangeTest : public ItemServerTest {
protected:
    // The base constructor has already run at this point, so the table loaded here, with row 6102
    // added, is the one the tests work with. That row gives 7002 as the result of a break.
    ItemExchangeTest() {
        // The fragment breaks into dust here, so that no role card makes the client log in again.
        Game::ItemStaticData::InitStaticData(std::string(kItems) + "6102,18,DustFragment,999,0,,1,Fragment,7002,1,20\n",
                                             true);
        ItemExchangeStaticData::InitStaticData(kFormulas, true);
    }
    ~ItemExchangeTest() override { ItemExchangeStaticData::Clear(); }

    ItemExchangeManager& Exchange() { return *account->ItemExchangeManager; }
    // The new balance reaches the client some time after the command, so this waits for exactly
    // the old amount plus the added one. A test that reads Money afterwards starts from a settled
    // value.
    bool AddMoney(int amount) {
        const int before = Info().Money;
        account->GMAddMoney(amount);
        return WaitFor([&] { return Info().Money == before + amount; });
    }
    // Searches the whole log, so the order of the reports does not matter. Type, value and count
    // must all match in the same report.
    bool Reported(int value, int count) const {
        const auto& log = account->QuestManager->ProgressLog;
        return std::any_of(log.begin(), log.end(), [&](const auto& report) {
            return report.type == static_cast<int>(Game::QuestManager::QuestType::ItemExchange) &&
                   report.value == value && report.value2 == count;
        });
    }
};

TEST_F(ItemExchangeTest, ExchangingThreeTimesTakesThirtyReportsProgressAndTakesTheServersMoney) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    ASSERT_TRUE(AddMoney(1000));
    const int money = Info().Money;
    const std::string ore = Give("7001", 40);
    // Drops whatever login and the gifts have logged, so that the size check at the end counts the
    // reports of this exchange alone.
    account->QuestManager->ProgressLog.clear();

    bool called = false;
    Rewards rewards;
    Exchange().ExchangeItem("F1", 3, [&](Rewards reply) {
        called = true;
        rewards = reply;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(rewards, nullptr);
    // Three exchanges come back as one merged reward entry, not as three.
    ASSERT_EQ(rewards->size(), 1u);
    // F1 takes 10 ore, gives 1 of 7002 and costs 50 each time. Three times that leaves 40 - 30 =
    // 10 ore, brings 3 of 7002 and takes 150 money.
    EXPECT_EQ(Items().GetItemByUID(ore)->Count, 10);
    EXPECT_EQ(Items().GetItemCount("7002"), 3);
    EXPECT_EQ(Info().Money, money - 150);
    // One request makes two reports, and each carries the full count of 3 instead of being
    // repeated for each exchange.
    EXPECT_TRUE(Reported(0, 3));
    EXPECT_TRUE(Reported(2, 3));
    EXPECT_EQ(account->QuestManager->ProgressLog.size(), 2u);
}

TEST_F(ItemExchangeTest, ARefusedExchangeChangesNothing) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    ASSERT_TRUE(AddMoney(1000));
    const int money = Info().Money;
    // F1 needs 10 ore, so 5 are too few for even one exchange, while the money would be enough.
    const std::string ore = Give("7001", 5);
    bool called = false;
    // Starts as a real list, so that null afterwards can only have come from the callback.
    Rewards rewards = std::make_shared<ItemExchangeManager::ItemList>();
    Exchange().ExchangeItem("F1", 1, [&](Rewards reply) {
        called = true;
        rewards = reply;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_EQ(rewards, nullptr);
    EXPECT_EQ(Items().GetItemByUID(ore)->Count, 5);
    EXPECT_EQ(Info().Money, money);
}

// What remains of a stack of 250 fragments and how many of 7002 arrive, for a single or a multiple
// break.
struct BreakCase {
    bool multiple;
    int left;
    int dust;
};

class ItemBreakTest : public ItemExchangeTest, public ::testing::WithParamInterface<BreakCase> {};

// BreakNeed 20 per break; "RoleFragmentMultipleBreak" 10 breaks at once take 200.
TEST_P(ItemBreakTest, BreakingTakesBreakNeedForEachBreakAndMergesTheBreakItem) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string fragment = Give("6102", 250);
    const int money = Info().Money;
    bool called = false;
    Rewards rewards;
    Exchange().BreakItem(
        fragment, "6102",
        [&](Rewards reply) {
            called = true;
            rewards = reply;
        },
        GetParam().multiple);
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(Items().GetItemByUID(fragment)->Count, GetParam().left);
    EXPECT_EQ(Items().GetItemCount("7002"), GetParam().dust);
    // Breaking costs fragments only; the balance must stay as it was.
    EXPECT_EQ(Info().Money, money);
}

// A single break leaves 250 - 20 = 230 and gives 1. The multiple break stops at 10 although 250
// would cover 12: it takes 200, leaves 50 and gives 10.
INSTANTIATE_TEST_SUITE_P(Breaks, ItemBreakTest, ::testing::Values(BreakCase{false, 230, 1}, BreakCase{true, 50, 10}));

TEST_F(ItemExchangeTest, BreakingASelectionRemovesWhatTheServerConsumed) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    // Three items of the same static ID have different UIDs, which lets the test tell the two
    // broken ones from the one that must survive.
    const std::string first = Give("2001");
    const std::string second = Give("2001");
    const std::string kept = Give("2001");
    bool called = false;
    Rewards rewards;
    Exchange().BreakAllItem({{first, 1}, {second, 1}}, [&](Rewards reply) {
        called = true;
        rewards = reply;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(Items().GetItemByUID(first), nullptr);
    EXPECT_EQ(Items().GetItemByUID(second), nullptr);
    EXPECT_NE(Items().GetItemByUID(kept), nullptr);
    // The two broken items bring 4 of 7002 together.
    EXPECT_EQ(Items().GetItemCount("7002"), 4);
}

// The source or the broken entry leaves the client while the request is out: the reward still arrives, the local
// cost is skipped and nothing is dereferenced.
TEST_F(ItemExchangeTest, RepliesWithoutTheSourceOrBrokenEntryStillGiveTheReward) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    ASSERT_TRUE(AddMoney(1000));
    const int money = Info().Money;
    // The stacks hold exactly what one exchange and one break need, so costing 10 and 20 below
    // empties both.
    const std::string ore = Give("7001", 10);
    const std::string fragment = Give("6102", 20);
    // Two replies are awaited, so a counter takes the place of the flag used elsewhere.
    int calls = 0;
    Rewards exchanged;
    Rewards broken;
    Exchange().ExchangeItem("F1", 1, [&](Rewards reply) {
        ++calls;
        exchanged = reply;
    });
    Exchange().BreakItem(fragment, "6102", [&](Rewards reply) {
        ++calls;
        broken = reply;
    });
    // Both stacks are used up on the client before the wait lets the replies in, so each reply
    // finds its entry gone.
    Items().CostItem(ore, 10);
    Items().CostItem(fragment, 20);
    ASSERT_TRUE(WaitFor([&] { return calls == 2; }));
    ASSERT_NE(exchanged, nullptr);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(Items().GetItemByID("7001"), nullptr);
    EXPECT_EQ(Items().GetItemByUID(fragment), nullptr);
    // One comes from the exchange and one from the break. The price of 50 is still taken, since
    // money does not depend on the missing entry.
    EXPECT_EQ(Items().GetItemCount("7002"), 2);
    EXPECT_EQ(Info().Money, money - 50);
}

TEST(ItemExchangeStaticDataTest, FormulasAreListedByTypeAndSwitchLargerSortValueFirst) {
    ItemExchangeStaticData::InitStaticData(kFormulas, true);
    Game::BaseBitData bits;
    // Bit 5 is the switch that F4 asks for in its Version column.
    bits.SetIndex(5);
    const auto ids = [](const ItemExchangeStaticData::RowList& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows)
            out.push_back(row->ID);
        return out;
    };
    // Without the switch only F1 is left of type 1. With it F4 joins and leads, as its SortValue
    // 30 is larger than 10. F5 and the row without an ID appear in neither list.
    EXPECT_EQ(ids(ItemExchangeStaticData::GetStaticDataList(1, "")), (std::vector<std::string>{"F1"}));
    EXPECT_EQ(ids(ItemExchangeStaticData::GetStaticDataList(1, bits.BitString())),
              (std::vector<std::string>{"F4", "F1"}));
    EXPECT_EQ(ids(ItemExchangeStaticData::GetStaticDataList(2, "")), (std::vector<std::string>{"F2"}));
    EXPECT_EQ(ItemExchangeStaticData::GetStaticData(""), nullptr);
    ItemExchangeStaticData::Clear();
}

// The player's level and owned source items go in; lock and mask are the visibility expected of
// the two objects.
struct CellCase {
    int level;
    int owned;
    bool lock;
    bool mask;
};

class FormulaCellTest : public gc_test::EngineTest, public ::testing::WithParamInterface<CellCase> {};

// F2 needs level 50 and one ore.
TEST_P(FormulaCellTest, TheCellIsLockedBelowTheLevelAndShadedWhileLockedOrShort) {
    ItemExchangeStaticData::InitStaticData(kFormulas, true);
    Game::ItemStaticData::InitStaticData(kItems, true);
    auto* root = eng::GameObject::Create("Cell");
    auto* cell = root->AddComponent<Game::ItemExchangeFormulaItem>();
    auto* lockObject = eng::GameObject::Create("Lock", root);
    auto* maskObject = eng::GameObject::Create("Mask", root);
    auto* countObject = eng::GameObject::Create("Count", root);
    // Only these three widgets are attached, so SetData also has to work with the cell's other
    // widgets unset.
    cell->LockObject = lockObject;
    cell->Mask = maskObject;
    cell->SourceCountText = countObject->AddComponent<eng::ui::Text>();

    cell->SetData("F2", GetParam().level, GetParam().owned);
    EXPECT_EQ(lockObject->activeSelf(), GetParam().lock);
    EXPECT_EQ(maskObject->activeSelf(), GetParam().mask);
    // The text is the count the formula asks for, not the count owned: it is 1 in all three cases,
    // although 5, 0 and 1 are owned.
    EXPECT_EQ(cell->SourceCountText->text, "1");
    EXPECT_EQ(cell->GetStaticID(), "F2");

    std::string clicked;
    cell->onClick.push_back([&](const std::string& id) { clicked = id; });
    // This runs for the locked case too, so a click passes on the ID whatever the cell's state;
    // any refusal has to happen in the listener.
    cell->OnClick();
    EXPECT_EQ(clicked, "F2");
    ItemExchangeStaticData::Clear();
}

// Level 10 is locked and therefore shaded in spite of 5 ore. Level 60 with no ore is open but
// shaded. Level 50 with 1 ore meets both limits exactly and shows neither, so both limits are
// inclusive.
INSTANTIATE_TEST_SUITE_P(Cells, FormulaCellTest,
                         ::testing::Values(CellCase{10, 5, true, true}, CellCase{60, 0, false, true},
                                           CellCase{50, 1, false, false}));

} // namespace
} // namespace item_server_test
