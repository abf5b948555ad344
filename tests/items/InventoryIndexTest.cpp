/*
 * Checks that the item manager keeps the account's item list, its index by unique id and its index
 * by static id in step. Tests either change the list by hand and rebuild the indexes with
 * InitItemsMap, or go through calls such as CostItem and UpdateClientItem, which must update list
 * and indexes themselves. They start from the fixture's account with five ore ("u-ore"), one worn
 * sword ("u-sword") and 1000 money. Recovering points, which live in a map of their own, are
 * covered at the end.
 */
#include <gtest/gtest.h>

#include "InventoryFixture.h"
#include "items/ItemSellResult.h"
#include "items/data/RecoverItemData.h"
#include "shops/CustomStoreManager.h"

namespace {

using inventory_test::Line;

class InventoryIndexTest : public inventory_test::InventoryTest {};

TEST_F(InventoryIndexTest, TheFirstEntryOfAUniqueIdWinsTheIndex) {
    auto first = Line("dup", "7001", 1);
    auto second = Line("dup", "7003", 2);
    // Assigning the list leaves the indexes as they were, so lookups are valid again only after
    // InitItemsMap.
    Owned() = {first, second};
    Items().InitItemsMap();
    EXPECT_EQ(Items().GetItemByUID("dup"), first);
    // Losing the unique id does not hide the second entry: it is still found by its static id.
    EXPECT_EQ(Items().GetItemByID("7003"), second);
}

TEST_F(InventoryIndexTest, ASaleReplyAppliedWithoutANetworkTakesTheSoldCountsAndAddsItsMoney) {
    // The reply is built by hand: 2 of the 5 ore are sold, leaving 3, and 50 is added to the 1000
    // money.
    Game::ItemSellResult result;
    result.CostItemInfo = {{"u-ore", 2}};
    result.GetMoney = 50;
    Items().ApplySellItems(result);
    EXPECT_EQ(Items().GetItemCount("7001"), 3);
    EXPECT_EQ(Info().Money, 1050);
}

TEST_F(InventoryIndexTest, QueriesByIdSkipTheIgnoredEntryAndReadNothingForMissingIds) {
    Items().ProcessCreateItemResult({Line("e1", "2001")}, "");
    // The second argument is the unique id to leave out. The account now holds two swords, so just
    // the new one remains.
    const auto others = Items().GetItemByID("2001", "u-sword");
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0]->UID(), "e1");
    EXPECT_TRUE(Items().GetItemByID("4001", "x").empty());
    EXPECT_EQ(Items().GetItemListByID("4001"), nullptr);
    EXPECT_EQ(Items().GetItemCount("4001"), 0);
    EXPECT_EQ(Items().GetItemCount("7001"), 5);
    // An unknown unique id is dropped and leaves no null behind, so three requested ids give two
    // items, in the order asked for.
    const auto found = Items().GetItemByUID(std::vector<std::string>{"e1", "nobody", "u-ore"});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1]->UID(), "u-ore");
}

TEST_F(InventoryIndexTest, PetsAreFoundByPetIdInItemTableOrder) {
    Owned().push_back(Line("dog", "3002"));
    Owned().push_back(Line("cat", "3001"));
    Items().InitItemsMap();
    // Pets are looked up by the pet id in the item row's Value column: P2 belongs to item 3002.
    EXPECT_EQ(Items().GetPetByID("P2")->UID(), "dog");
    EXPECT_EQ(Items().GetPetByID("P9"), nullptr);
    const auto pets = Items().GetAllPet();
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_EQ(pets[0]->UID(), "cat"); // the table lists the cat first
}

TEST_F(InventoryIndexTest, BackpackTagQueriesLeaveOutLockedAndWornItems) {
    auto locked = Line("locked-ore", "7001", 1);
    locked->IsLock = true;
    Owned().push_back(locked);
    Owned().push_back(Line("crystal", "7003", 1));
    Owned().push_back(Line("spare-sword", "2001"));
    Items().InitItemsMap();
    std::vector<std::string> uids;
    // One matching tag is enough. The crystal's DropTag "Ore-Rare" holds Rare as one of its parts,
    // and the spare sword matches Blade; the fixture's sword has Blade as well but is worn.
    for (const auto& item : Items().GetBackPackItemsByTags("Rare|Blade"))
        uids.push_back(item->UID());
    EXPECT_EQ(uids, (std::vector<std::string>{"crystal", "spare-sword"}));
}

struct CostCase {
    int cost;
    int left; // 0: the entry is gone
};

class CostItemTest : public inventory_test::InventoryTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(CostItemTest, TakesTheCountAndRemovesAnEmptiedEntryEverywhere) {
    // Read before the call and compared as a difference, so refreshes made while the fixture was
    // set up do not matter.
    const int refreshes = account->CustomStoreManager->RefreshCount;
    Items().CostItem("u-ore", GetParam().cost);
    EXPECT_EQ(account->CustomStoreManager->RefreshCount, refreshes + 1);
    if (GetParam().left == 0) {
        EXPECT_EQ(Items().GetItemByUID("u-ore"), nullptr);
        // The list kept for the static id goes away with its last entry, so callers get null and
        // not an empty list.
        EXPECT_EQ(Items().GetItemListByID("7001"), nullptr);
        EXPECT_EQ(Owned().size(), 1u);
        // The worn sword is still owned but takes no place in the bag.
        EXPECT_EQ(Info().BagItemCount, 0);
    } else {
        ASSERT_NE(Items().GetItemByUID("u-ore"), nullptr);
        EXPECT_EQ(Items().GetItemCount("7001"), GetParam().left);
        // The bag counts entries, not pieces: three ore in one stack are 1.
        EXPECT_EQ(Info().BagItemCount, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(DownToZeroAndToThree, CostItemTest, ::testing::Values(CostCase{5, 0}, CostCase{2, 3}));

TEST_F(InventoryIndexTest, SellingOneOfTwoEntriesOfAnIdLeavesTheOtherFound) {
    Items().ProcessCreateItemResult({Line("e1", "2001")}, "");
    // The unknown unique id is skipped without disturbing the sale next to it. Ore and the second
    // sword remain.
    Items().CostItems({{"u-sword", 1}, {"not-owned", 1}});
    ASSERT_NE(Items().GetItemByID("2001"), nullptr);
    EXPECT_EQ(Items().GetItemByID("2001")->UID(), "e1");
    EXPECT_EQ(Owned().size(), 2u);
}

TEST_F(InventoryIndexTest, AChangedItemReplacesTheOwnedEntryInTheListAndBothIndexes) {
    auto changed = Line("u-ore", "7001", 9);
    Items().UpdateClientItem(changed);
    ASSERT_EQ(Owned().size(), 2u);
    // The new record itself is stored, at the end of the list, and a copy would fail this
    // comparison.
    EXPECT_EQ(Owned().back(), changed);
    EXPECT_EQ(Items().GetItemByUID("u-ore"), changed);
    ASSERT_NE(Items().GetItemListByID("7001"), nullptr);
    EXPECT_EQ(*Items().GetItemListByID("7001"), (Game::ItemManager::ItemList{changed}));
}

TEST_F(InventoryIndexTest, AnItemThatChangedItsIdLeavesNoEntryUnderTheOldId) {
    // Just the unique id ties this record to the owned ore. The record no longer carries 7001, so
    // the entry under that id has to be found through the owned one.
    auto classedUp = Line("u-ore", "7003", 5);
    Items().UpdateClientItem(classedUp);
    EXPECT_EQ(Items().GetItemListByID("7001"), nullptr);
    EXPECT_EQ(Items().GetItemByID("7003"), classedUp);
}

TEST_F(InventoryIndexTest, AnItemOfAnUnknownIdOnlyRemovesTheOwnedEntry) {
    // 999999 has no row in the item table. The old ore is removed and nothing is added, which
    // leaves the sword.
    Items().UpdateClientItem(Line("u-ore", "999999", 5));
    EXPECT_EQ(Owned().size(), 1u);
    EXPECT_EQ(Items().GetItemByUID("u-ore"), nullptr);
    EXPECT_EQ(Items().GetItemListByID("7001"), nullptr);
}

TEST_F(InventoryIndexTest, RecoverRecordsGrowAndResetToTheCap) {
    auto record = std::make_shared<Game::RecoverItemData>();
    record->Count = 100;
    // The map shares the record with the test, so the changes below can be read from it directly.
    Items().RecoverItemMap_byID["10"] = record;
    Items().AddRecoverItemMap_byID("10", 5);
    Items().AddRecoverItemMap_byID("77", 5); // no record: nothing
    EXPECT_EQ(record->Count, 105);
    // A reset raises the count to the cap, here 120 from BPMax (105 becomes 120), but does not
    // lower one already above it (130 stays).
    Items().ResetRecoverItemMap_byID("10");
    EXPECT_EQ(record->Count, 120);
    record->Count = 130;
    Items().ResetRecoverItemMap_byID("10");
    EXPECT_EQ(record->Count, 130);
    // The earlier Add for this id has not created a record either.
    EXPECT_EQ(Items().GetRecoverItemMap_byID("77"), nullptr);
}

} // namespace
