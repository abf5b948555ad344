/*
 * Checks the shop's decisions on hand-made account data, without a screen: whether a skin may be
 * bought, whether a free summon is available, and which results count as new roles. The
 * constructor loads linked tables and two banners, each test then changes what the account owns
 * and asks the StoreManager again. Items point to roles through two routes, a role card by its
 * Value directly and a skin item by way of the fashion table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "roles/data/FashionStaticData.h"
#include "shops/StoreManager.h"
#include "shops/data/NewStoreProduct.h"
#include "shops/data/NewStoreProducts.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/NewStoreSummonData.h"
#include "support/client/ClientTest.h"

namespace {

using Game::StoreManager;

// A role card of role 1001, a skin item of role 1002's skin 502, a material, and summon banners of a normal kind
// (tickets 65 on its single summon) and of the friend kind (free uses on its ten-summon).
class StoreChecksTest : public gc_test::ClientTest {
protected:
    StoreChecksTest() {
        // Row 1202 has Value 502, and fashion row 502 names role 1002, so buying that skin
        // requires role 1002. Card 6001 leads straight to role 1001.
        Game::ItemStaticData::InitStaticData("ID,TYPE,NAME,Value,STACK_LIMIT\n6001,17,R,1001,1\n1202,13,S,502,1\n"
                                             "1901,25,M,,999\n65,22,T,,999\n",
                                             true);
        Game::FashionStaticData::InitStaticData("ID,Role\n502,1002\n", true);
        // N1 can be paid with ticket 65. F10 has an interval of 60 and banks one free use; N10 and
        // F1 offer nothing free.
        Game::NewStoreStaticData::InitStaticData("ID,Type,FreeInterval,FreeCumulative,FreeExchangeItemID,Value\n"
                                                 "N1,4,,,65,1\nN10,4,,,,10\nF1,13,,,,1\nF10,13,60,1,,10\n",
                                                 true);
        account = std::make_unique<Game::AccountManager>();
        account->AccountData = std::make_shared<Game::AccountData>();
        account->AccountData->StoreProducts = std::make_shared<Game::NewStoreProducts>();
        account->AccountData->StoreSummonList = {Banner("Normal", "N1", "N10"), Banner("Friend", "F1", "F10")};
    }
    static std::shared_ptr<Game::NewStoreSummonData> Banner(const char* kind, const char* one, const char* ten) {
        auto banner = std::make_shared<Game::NewStoreSummonData>();
        banner->Type = kind;
        banner->OneStoreID = one;
        banner->TenStoreID = ten;
        return banner;
    }
    static std::shared_ptr<Game::ItemData> Line(const char* id) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = std::string("u") + id;
        item->_StaticID = id;
        return item;
    }
    // The entry under the role id is replaced, so a second call for the same role sets a new list
    // of skins and does not add to the old one.
    void Own(const char* roleId, std::set<std::string> skins = {}) {
        auto role = std::make_shared<Game::RoleData>();
        role->StaticID = roleId;
        role->SkinIDs = std::move(skins);
        account->AccountData->RoleMap[roleId] = role;
    }
    StoreManager& Store() { return *account->StoreManager; }

    std::unique_ptr<Game::AccountManager> account;
};

TEST_F(StoreChecksTest, ASkinIsBoughtOnlyForAnOwnedRoleThatLacksIt) {
    // An empty id is passed over, and a material has no owner to check, so the result is no error.
    EXPECT_EQ(Store().CheckBuyCondition({"", "1901"}), std::nullopt) << "no skin among them";
    // The material in front does not end the check; the skin after it is still examined, and its
    // role is not owned yet.
    EXPECT_EQ(Store().CheckBuyCondition({"1901", "1202"}),
              std::optional<std::string>(StoreManager::ErrorBuyConditionNoRole));
    Own("1002");
    EXPECT_EQ(Store().CheckBuyCondition({"1202"}), std::nullopt);
    Own("1002", {"502"});
    EXPECT_EQ(Store().CheckBuyCondition({"1202"}), std::optional<std::string>(StoreManager::ErrorBuyConditionExist));
    EXPECT_EQ(Store().CheckBuyCondition({"9999", "1202"}), std::optional<std::string>(Game::ItemManager::ErrorNoItem))
        << "the first id without a row stops the check";
}

TEST_F(StoreChecksTest, AFreeSummonIsATicketOfANormalBannerAndABankedUseOfAFriendBanner) {
    // With no ticket and no purchase record neither banner is free, so a missing record does not
    // count as a banked use.
    EXPECT_FALSE(Store().AllAnySummon());
    account->AccountData->Items = {Line("65")};
    // The item list was replaced as a whole, so the manager's map has to be rebuilt before the
    // ticket can be found in it.
    account->ItemManager->InitItemsMap();
    EXPECT_TRUE(Store().AnyFreeNormalSummon());
    EXPECT_FALSE(Store().AnyFreeFriendSummon());
    auto record = std::make_shared<Game::NewStoreProduct>();
    record->StoreID = "F10";
    // Moving the last free use back by two hours lets F10's interval run out, which banks the one
    // use it allows.
    record->LastFreeTime = record->LastFreeTime.AddHours(-2);
    account->AccountData->UpdateStoreProduct(record);
    EXPECT_TRUE(Store().AnyFreeFriendSummon());
    EXPECT_FALSE(Store().AnyFreeLimitSummon1()) << "no banner of the kind";
}

TEST_F(StoreChecksTest, NewRolesAreListedOnceAndOwnedOnesNever) {
    Own("1002");
    // The card comes twice and the material is no role, so one entry remains. Owning 1002 does not
    // matter to a card of 1001.
    Store().GetNewRole({Line("6001"), Line("1901"), Line("6001")});
    ASSERT_EQ(Store().theNeedShowRole.size(), 1u);
    EXPECT_EQ(Store().theNeedShowRole[0]->StaticID(), "6001");
    // Ownership goes by the role id 1001 from the card's Value, not by the card's own id 6001.
    Own("1001");
    // The list keeps its entries between calls, so it is cleared here; otherwise the first call's
    // entry would still be there.
    Store().theNeedShowRole.clear();
    Store().GetNewRole({Line("6001")});
    EXPECT_TRUE(Store().theNeedShowRole.empty());
}

} // namespace
