/*
 * Checks how items are ranked for the list, the picker and the rewards, using a small item table
 * that the fixture loads before each test body. Records are bare: they carry just an id, and the
 * type and quality they are ranked by come from the table row of that id. One test puts the
 * comparators themselves through random samples to show that they are valid orders; the others
 * sort short hand-picked lists and compare the ids that come out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "items/ItemOrder.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace {

using Game::ItemData;
using Game::ItemOrder;
using Before = std::function<bool(const std::shared_ptr<ItemData>&, const std::shared_ptr<ItemData>&)>;

// Types of different sort indexes (12 first, 0 late), several qualities per type, two types sharing nothing.
constexpr const char* kOrderItems = "ID,TYPE,NAME,Color,STACK_LIMIT\n"
                                    "1,0,Money,0,0\n"
                                    "50,0,Gold,5,0\n"
                                    "1201,12,ChoiceA,2,1\n"
                                    "1202,12,ChoiceB,4,1\n"
                                    "2001,2,SwordA,1,1\n"
                                    "2002,2,SwordB,4,1\n"
                                    "2003,2,SwordC,4,1\n"
                                    "7001,16,OreA,2,99\n"
                                    "7002,16,OreB,4,99\n"
                                    "7003,16,OreC,0,99\n"
                                    "7004,16,OreD,2,99\n"
                                    "ore-b,16,OreLowerB,2,99\n"
                                    "Ore-a,16,OreUpperA,2,99\n"
                                    "ore-a,16,OreLowerA,2,99\n";

class ItemOrderTest : public ::testing::Test {
protected:
    ItemOrderTest() { Game::ItemStaticData::InitStaticData(kOrderItems, true); }

    // Sets nothing but the id, so two records made from the same id are equal in every key and
    // differ just by address.
    static std::shared_ptr<ItemData> Item(const std::string& id) {
        auto item = std::make_shared<ItemData>();
        item->_StaticID = id;
        return item;
    }
    // A null pointer is written out as "null", which lets an expected list state where missing
    // records end up.
    static std::vector<std::string> Ids(const ItemOrder::ItemList& items) {
        std::vector<std::string> ids;
        for (const auto& item : items)
            ids.push_back(item ? item->StaticID() : "null");
        return ids;
    }
};

// Irreflexive, asymmetric, transitive, and incomparability transitive, over every triple of a random sample that
// mixes known items, items without a row and missing records.
void ExpectStrictWeakOrder(const Before& before, unsigned seed) {
    const std::vector<std::string> ids{"1",    "50",   "1201", "1202", "2001",    "2002",  "2003",
                                       "7001", "7002", "7003", "7004", "unknown", "other", ""};
    std::mt19937 random(seed);
    // Both ends are inclusive, so with 14 ids the draw runs from 0 to 14, and the extra value 14
    // stands for a missing record.
    std::uniform_int_distribution<std::size_t> pick(0, ids.size());
    std::vector<std::shared_ptr<ItemData>> sample;
    // 24 draws from 15 possible values must repeat some of them, so equal elements are always part
    // of the sample.
    for (int i = 0; i < 24; ++i) {
        const std::size_t at = pick(random);
        if (at == ids.size()) {
            sample.push_back(nullptr);
            continue;
        }
        auto item = std::make_shared<ItemData>();
        item->_StaticID = ids[at];
        sample.push_back(std::move(item));
    }
    // Two items tie when neither goes before the other. Sorting algorithms rely on ties being
    // transitive too, which the last check of the innermost loop covers.
    const auto equivalent = [&](const auto& a, const auto& b) { return !before(a, b) && !before(b, a); };
    for (const auto& a : sample) {
        ASSERT_FALSE(before(a, a));
        for (const auto& b : sample) {
            if (before(a, b)) {
                ASSERT_FALSE(before(b, a));
            }
            for (const auto& c : sample) {
                if (before(a, b) && before(b, c)) {
                    ASSERT_TRUE(before(a, c));
                }
                if (equivalent(a, b) && equivalent(b, c)) {
                    ASSERT_TRUE(equivalent(a, c));
                }
            }
        }
    }
}

TEST_F(ItemOrderTest, EveryComparatorIsAStrictWeakOrderOverRandomRecords) {
    const std::vector<Before> orders{&ItemOrder::ListBefore, &ItemOrder::SelectBefore, &ItemOrder::RewardMoneyBefore,
                                     &ItemOrder::RewardOtherBefore};
    // Fixed seeds keep a failure repeatable. A failed ASSERT leaves just the helper, so the
    // remaining orders and seeds still run.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        for (const auto& order : orders)
            ExpectStrictWeakOrder(order, seed);
    }
}

TEST_F(ItemOrderTest, TheListPutsHigherQualityFirstWithinATypeAndThePickerLowerQuality) {
    ItemOrder::ItemList items{Item("7001"), Item("7002")};
    ItemOrder::SortList(items);
    EXPECT_EQ(Ids(items), (std::vector<std::string>{"7002", "7001"}));
    // Starts from the result of the first sort, so the picker has to turn the pair around: quality
    // 2 now goes before quality 4.
    ItemOrder::SortSelect(items);
    EXPECT_EQ(Ids(items), (std::vector<std::string>{"7001", "7002"}));
}

TEST_F(ItemOrderTest, AFreeChoiceCardComesBeforeAPointCurrencyInBothOrders) {
    ItemOrder::ItemList items{Item("1"), Item("1201")};
    ItemOrder::SortList(items);
    EXPECT_EQ(Ids(items), (std::vector<std::string>{"1201", "1"}));
    // Back to the starting order, because the list is already as expected and a sort that did
    // nothing would pass.
    items = {Item("1"), Item("1201")};
    ItemOrder::SortSelect(items);
    EXPECT_EQ(Ids(items), (std::vector<std::string>{"1201", "1"}));
}

TEST_F(ItemOrderTest, RecordsEqualInEveryKeyKeepTheirOrderAndMissingOnesGoLast) {
    auto first = Item("2002");
    auto second = Item("2002");
    // The record named second stands ahead of first on purpose: a stable sort must keep them that
    // way round.
    ItemOrder::ItemList items{nullptr, Item("unknown"), second, first, Item("2001")};
    ItemOrder::SortList(items);
    EXPECT_EQ(Ids(items), (std::vector<std::string>{"2002", "2002", "2001", "unknown", "null"}));
    // Compared by pointer, since both ids read "2002" and the id list above cannot tell the two
    // apart.
    EXPECT_EQ(items[0], second);
    EXPECT_EQ(items[1], first);
}

TEST_F(ItemOrderTest, TiesInTheRewardOrderFollowTheCultureAwareOrderOfTheIds) {
    // All four share type 16 and quality 2, so the id alone decides. A plain byte comparison would
    // put "Ore-a" ahead of "ore-a".
    const auto ordered = ItemOrder::RewardOrder({Item("ore-b"), Item("Ore-a"), Item("7001"), Item("ore-a")});
    EXPECT_EQ(Ids(ordered), (std::vector<std::string>{"7001", "ore-a", "Ore-a", "ore-b"}));
}

TEST_F(ItemOrderTest, TheRewardOrderPutsCurrenciesFirstAndDropsMissingRecords) {
    // Seven go in and six come out. After the currencies the qualities rise 0, 2, 2, 4, and the
    // tie between 7001 and 7004 goes by id although 7004 came in first.
    const auto ordered = ItemOrder::RewardOrder(
        {Item("7002"), Item("1"), nullptr, Item("7003"), Item("50"), Item("7004"), Item("7001")});
    EXPECT_EQ(Ids(ordered), (std::vector<std::string>{"50", "1", "7003", "7001", "7004", "7002"}));
}

} // namespace
