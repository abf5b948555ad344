// The battle reads and writes the account's items only through the service it declares (BattleItems); the items'
// answer is the item manager's.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "InventoryFixture.h"
#include "core/ClientServices.h"
#include "items/ItemBattleLinks.h"
#include "stage/BattleItems.h"

namespace {

using inventory_test::Line;

class ItemBattleLinksTest : public inventory_test::InventoryTest {
protected:
    // The base fixtures are constructed first, so the service is installed into this test's client
    // services, where Battle looks it up.
    ItemBattleLinksTest() { Game::ItemBattleLinks::Install(Game::ClientServices::Current()); }
    static Game::BattleItems& Battle() { return Game::ClientServices::Current().Get<Game::BattleItems>(); }
};

TEST_F(ItemBattleLinksTest, ATeamsPetIsTheAccountsPetItemAndAPetNotHeldIsNone) {
    Owned().push_back(Line("dog", "3002"));
    Items().InitItemsMap();
    // The battle asks by pet id, not item id: P2 is the Value of item row 3002.
    const auto pet = Battle().PetOf(*account, "P2");
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->UID(), "dog");
    EXPECT_EQ(Battle().PetOf(*account, "P1"), nullptr) << "a pet of the table the account does not hold";
    EXPECT_EQ(Battle().PetOf(*account, "P9"), nullptr) << "no such pet";
}

TEST_F(ItemBattleLinksTest, ASpentTicketLowersOnlyItsOwnLocalCount) {
    // Takes one ore from the fixture's five, leaving 4.
    Battle().SpendOneLocally(*account, "7001");
    EXPECT_EQ(Items().GetItemByID("7001")->Count, 4);
    // No rune is held. The call must neither fail nor create an entry, as the last check shows.
    Battle().SpendOneLocally(*account, "4001");
    EXPECT_EQ(Items().GetItemByID("7001")->Count, 4) << "an item the account does not hold changes nothing";
    EXPECT_EQ(Items().GetItemByID("4001"), nullptr);
}

TEST_F(ItemBattleLinksTest, ItemsAReplyHandsBackReplaceTheOwnedOnesAndAnEmptyEntryIsSkipped) {
    // The count in the reply is the new total, so the five ore become 9 and not 14. The null entry
    // stands last to show that it is passed over.
    Battle().UpdateItems(*account, {Line("u-ore", "7001", 9), nullptr});
    EXPECT_EQ(Items().GetItemCount("7001"), 9);
    EXPECT_NE(Items().GetItemByUID("u-sword"), nullptr) << "an item the reply does not name stays";
}

} // namespace
