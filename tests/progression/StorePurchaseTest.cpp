/*
 * Checks what a shop purchase leaves behind on the client's account: its balances, its items, the
 * stored product record and the list of owned entries handed back. The fixture logs the known
 * account in, installs its own product table and gives the account an empty set of product
 * records. Most tests then hand the managers replies built by hand and read the account straight
 * afterwards, without waiting for a server answer. The last one goes through the buying call
 * itself and expects it to stop before a request leaves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "character/data/BattleBuff.h"
#include "character/data/RoleData.h"
#include "items/data/ItemData.h"
#include "progression/StageManager.h"
#include "shops/NewBuyStoreResult.h"
#include "shops/StoreManager.h"
#include "shops/data/NewStoreProducts.h"
#include "shops/data/NewStoreStaticData.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::NewStoreStaticData;

// Products priced in money, premium currency and item 1901 (3 each), a ten-summon and a battle buff sold for money.
constexpr const char* kStorePurchaseTable = "ID,Type,NameKey,ItemIDs,Count,PriceItemID,Price,Value\n"
                                            "M,3,UI_M,1901,1,1,3,\n"
                                            "G,3,UI_G,1901,1,50,3,\n"
                                            "I,3,UI_I,20,1,1901,3,\n"
                                            "TEN,4,UI_T,6001-2001,1,50,30,10\n"
                                            "ONE,4,UI_O,6001-2001,1,50,3,1\n"
                                            "BUFF,1,UI_B,51,1,1,200,\n";

// Fills in the static ID and the count alone, which is all these replies need; the other fields
// keep their defaults.
std::shared_ptr<Game::ItemData> StorePurchaseLine(const std::string& id, int count) {
    auto item = std::make_shared<Game::ItemData>();
    item->_StaticID = id;
    item->Count = count;
    return item;
}

// The known account (5000 money, 300 premium currency) logged in over the demo tables with the purchase table above.
class StorePurchaseTest : public gc_test::RequestsServerTest {
protected:
    // The base set-up must run first, because it provides the account that the last line writes
    // to. The fresh product records make a later lookup return null unless the purchase under test
    // stored something.
    void SetUp() override {
        RequestsServerTest::SetUp();
        NewStoreStaticData::InitStaticData(kStorePurchaseTable, true);
        account->AccountData->StoreProducts = std::make_shared<Game::NewStoreProducts>();
    }
    // Static tables are shared by the whole process, so the demo rows are loaded again for the
    // tests that follow.
    void TearDown() override { gc_test::LoadDemoTables(); }
    Game::StoreManager& Store() { return *account->StoreManager; }
};

// Balances expected after the cost is settled. A value equal to the start, 5000 money or 300
// premium currency, means that balance must not move.
struct StoreCostCase {
    const char* product;
    long long money;
    long long gold;
    // Units of item 1901 consumed.
    int consumed;
};

class StoreCostTest : public StorePurchaseTest, public ::testing::WithParamInterface<StoreCostCase> {};

TEST_P(StoreCostTest, TheServersBalanceOrTheProductsPriceSettlesThePurchase) {
    // The stock has to cover the price of 3 in the item-priced case. The count is read after the
    // gift, so the check holds whatever the account owned before.
    Give("1901", 5);
    const int held = Items().GetItemCount("1901");
    const StoreCostCase& c = GetParam();
    // Both balances are passed every time, but only the one matching the product's price item may
    // be taken over: "M" moves money to 4000 and leaves 300 premium, "G" moves premium to 250 and
    // leaves 5000 money. "I" ignores both and uses up 3 of item 1901.
    Store().StoreCost(c.product, 250, 4000);
    EXPECT_EQ(Info().Money, c.money);
    EXPECT_EQ(Info().Gold(), c.gold);
    EXPECT_EQ(Items().GetItemCount("1901"), held - c.consumed);
}

INSTANTIATE_TEST_SUITE_P(Prices, StoreCostTest,
                         ::testing::Values(StoreCostCase{"M", 4000, 300, 0}, StoreCostCase{"G", 5000, 250, 0},
                                           StoreCostCase{"I", 5000, 300, 3},
                                           // An unknown product settles nothing.
                                           StoreCostCase{"nope", 5000, 300, 0}));

TEST_F(StorePurchaseTest, ABattleBuffRerollPaysTheBuffProductOfThePreBattleShop) {
    Game::BattleBuff reply;
    reply.NowMoney = 4800;
    // Differs from the held 300 on purpose, so taking over the wrong balance would show up as 1.
    reply.NowGold = 1;
    account->StageManager->ApplyRandomBuff(reply);
    EXPECT_EQ(Info().Money, 4800);
    EXPECT_EQ(Info().Gold(), 300); // the buff is priced in money: the premium currency stays
}

TEST_F(StorePurchaseTest, APurchaseAppliesItsItemsRecordAndCostAndNamesTheOwnedOnesAsFragments) {
    // Owning this role beforehand is what makes the purchase hand 6001 back in the returned list;
    // item 1901 is simply added to the stock and is not listed.
    account->AccountData->RoleMap["1001"] = std::make_shared<Game::RoleData>();
    Game::NewBuyStoreResult reply;
    reply.FreeGold = 290;
    reply.RealGold = 7;
    reply.Product = std::make_shared<Game::NewStoreProduct>();
    reply.Product->StoreID = "ONE";
    reply.Product->BuyCount = 1;
    reply.Items = {StorePurchaseLine("6001", 1), StorePurchaseLine("1901", 2)};
    const int held = Items().GetItemCount("1901");
    const auto fragments = Store().ApplyBuyItem(*NewStoreStaticData::GetStaticData("ONE"), reply, false, 3);
    ASSERT_EQ(fragments.size(), 1u);
    EXPECT_EQ(fragments[0]->StaticID(), "6001");
    EXPECT_EQ(Info().FreeGold, 290);
    EXPECT_EQ(Info().RealGold, 7);
    EXPECT_EQ(Items().GetItemCount("1901"), held + 2);
    ASSERT_NE(account->AccountData->GetStoreProduct("ONE"), nullptr);
    EXPECT_EQ(account->AccountData->GetStoreProduct("ONE")->BuyCount, 1);
}

// Same call as for the single summon, but with the product whose Value is 10: the balance drops to
// 270 while the items and the product record stay untouched.
TEST_F(StorePurchaseTest, ATenSummonIsLeftToItsConfirmation) {
    Game::NewBuyStoreResult reply;
    reply.FreeGold = 270;
    reply.Product = std::make_shared<Game::NewStoreProduct>();
    reply.Product->StoreID = "TEN";
    reply.Items = {StorePurchaseLine("1901", 2)};
    const int held = Items().GetItemCount("1901");
    Store().ApplyBuyItem(*NewStoreStaticData::GetStaticData("TEN"), reply, false, 30);
    EXPECT_EQ(Items().GetItemCount("1901"), held);
    EXPECT_EQ(account->AccountData->GetStoreProduct("TEN"), nullptr);
    EXPECT_EQ(Info().FreeGold, 270); // the price is paid at once
}

TEST_F(StorePurchaseTest, APurchaseThePlayerCannotPayIsNotSent) {
    NewStoreStaticData::InitStaticData("ID,Type,NameKey,ItemIDs,Count,PriceItemID,Price\nE,2,UI_E,11,60,50,5000\n",
                                       true);
    bool called = false;
    // Starts as true so that the false expected below can only come from the callback.
    bool bought = true;
    Store().BuyItem("E", [&](bool ok, const auto&, const auto&) {
        called = true;
        bought = ok;
    });
    // Checked with no wait in between, so the refusal must reach the callback before BuyItem
    // returns. The price of 5000 premium currency is far above the 300 held.
    EXPECT_TRUE(called);
    EXPECT_FALSE(bought);
    EXPECT_TRUE(SentTo(Game::StoreManager::BuyItemRoute).empty());
    EXPECT_EQ(Store().CheckBuyCost("E"), Game::StoreManager::ErrorGoldNotEnough);
    EXPECT_EQ(Store().CheckBuyCost("nope"), Game::StoreManager::ErrorStaticData);
}

} // namespace
