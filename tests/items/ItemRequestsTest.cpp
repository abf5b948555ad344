#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "ItemServerFixture.h"
#include "account/AccountDataList.h"
#include "activities/ActivityManager.h"
#include "items/BackpackManager.h"
#include "items/ExtraDropCountSettingList.h"
#include "items/ItemExchangeManager.h"
#include "items/ItemSellResult.h"
#include "items/RecoverItemData.h"
#include "net/json/JsonKeyTable.h"
#include "quests/QuestManager.h"
#include "support/SourceDir.h"

namespace item_server_test {
namespace {

using Game::ItemManager;

class ItemRequestsTest : public ItemServerTest {};

TEST_F(ItemRequestsTest, AQueryAnsweredWithCountZeroRemovesTheOwnedEntryOfThatId) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    // Held by the client only: the server answers that the account has none.
    Items().ProcessCreateItemResult({inventory_test::Line("stale", "7001", 4)}, "");
    ASSERT_NE(Items().GetItemByID("7001"), nullptr);

    bool called = false;
    ItemManager::ItemPtr reply;
    Items().QueryItemByID("7001", [&](ItemManager::ItemPtr item) {
        called = true;
        reply = item;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->Count, 0);
    EXPECT_EQ(Items().GetItemByID("7001"), nullptr);
    EXPECT_EQ(Items().GetItemByUID("stale"), nullptr);
}

TEST_F(ItemRequestsTest, AQueryOfAHeldItemPutsTheServersCopyInPlace) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string uid = Give("7001", 6);
    ASSERT_FALSE(uid.empty());
    Items().GetItemByUID(uid)->Count = 1; // drifted locally

    bool called = false;
    Items().QueryItemByID("7001", [&](ItemManager::ItemPtr) { called = true; });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(Items().GetItemByUID(uid), nullptr);
    EXPECT_EQ(Items().GetItemByUID(uid)->Count, 6);
}

struct SaleCase {
    int money;
    int expected;
};

class SellItemTest : public ItemRequestsTest, public ::testing::WithParamInterface<SaleCase> {};

// Three ore sell for 300. The money is added directly: past the 2e9 currency clamp, and saturated at the 32-bit
// range instead of wrapping.
TEST_P(SellItemTest, SellingAddsTheMoneyDirectlyWithoutTheCurrencyClampOrQuestProgress) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string uid = Give("7001", 5);
    ASSERT_FALSE(uid.empty());
    Info().Money = GetParam().money;
    account->QuestManager->ProgressLog.clear();

    bool called = false;
    std::shared_ptr<Game::ItemSellResult> result;
    Items().SellItem({{uid, 3}}, [&](std::shared_ptr<Game::ItemSellResult> reply) {
        called = true;
        result = reply;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetMoney, 300);
    EXPECT_EQ(Info().Money, GetParam().expected);
    EXPECT_EQ(Items().GetItemByUID(uid)->Count, 2);
    EXPECT_TRUE(account->QuestManager->ProgressLog.empty());
}

INSTANTIATE_TEST_SUITE_P(Sales, SellItemTest,
                         ::testing::Values(SaleCase{1000, 1300}, SaleCase{1'999'999'900, 2'000'000'200},
                                           SaleCase{std::numeric_limits<int>::max() - 100,
                                                    std::numeric_limits<int>::max()}));

TEST_F(ItemRequestsTest, ASaleTheServerRefusesChangesNothing) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string uid = Give("7001", 2);
    const int money = Info().Money;
    bool called = false;
    std::shared_ptr<Game::ItemSellResult> result = std::make_shared<Game::ItemSellResult>();
    Items().SellItem({{uid, 9}}, [&](std::shared_ptr<Game::ItemSellResult> reply) {
        called = true;
        result = reply;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(Info().Money, money);
    EXPECT_EQ(Items().GetItemByUID(uid)->Count, 2);
}

TEST_F(ItemRequestsTest, UsingAnEnergyItemSetsTheEnergyToTheServersValue) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string uid = Give("8001", 3);
    const int serverEnergy = Info().Energy; // the login's value, still the server's
    Info().Energy = 5;                      // the client's own value differs

    bool called = false;
    ItemManager::ItemPtr after;
    Items().UseItem(Items().GetItemByUID(uid), 2, [&](ItemManager::ItemPtr item) {
        called = true;
        after = item;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Count, 1);
    EXPECT_EQ(Info().Energy, serverEnergy + 20);
    EXPECT_EQ(Items().GetItemByUID(uid)->Count, 1);
}

TEST_F(ItemRequestsTest, UsingTheLastOfAnItemRemovesTheEntry) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string uid = Give("8001", 2);
    bool called = false;
    Items().UseItem(Items().GetItemByUID(uid), 2, [&](ItemManager::ItemPtr) { called = true; });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_EQ(Items().GetItemByUID(uid), nullptr);
    EXPECT_EQ(Items().GetItemByID("8001"), nullptr);
}

TEST_F(ItemRequestsTest, ABattlePointUseWithoutARecordChangesNoRecord) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    ASSERT_TRUE(WaitFor([&] { return Items().GetRecoverItemMap_byID("10") != nullptr; })); // queried after login
    Items().RecoverItemMap_byID.clear();
    const std::string uid = Give("8002", 2);
    bool called = false;
    ItemManager::ItemPtr after;
    Items().UseItem(Items().GetItemByUID(uid), 1, [&](ItemManager::ItemPtr item) {
        called = true;
        after = item;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_NE(after, nullptr);
    EXPECT_TRUE(Items().RecoverItemMap_byID.empty());
    EXPECT_EQ(Items().GetItemByUID(uid)->Count, 1);
}

TEST_F(ItemRequestsTest, LockingWithNoItemAnswersAtOnceWithoutARequest) {
    ASSERT_TRUE(session.started);
    // One answered request first: a server stopped before it has begun listening does not stop.
    bool answered = false;
    account->Request("AccountHandler.LoginBulletin", Json::object(),
                     [&](std::shared_ptr<Game::WWWError>, std::shared_ptr<Json>) { answered = true; });
    ASSERT_TRUE(WaitFor([&] { return answered; }));
    const std::size_t before = Requests();
    bool called = false;
    ItemManager::ItemPtr reply = inventory_test::Line("x", "7001");
    Items().SetItemLockState(nullptr, true, [&](ItemManager::ItemPtr item) {
        called = true;
        reply = item;
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(reply, nullptr);
    Step(5);
    EXPECT_EQ(Requests(), before);
}

TEST_F(ItemRequestsTest, LockingMarksTheOwnedEntry) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string uid = Give("2001");
    bool called = false;
    ItemManager::ItemPtr reply;
    Items().SetItemLockState(Items().GetItemByUID(uid), true, [&](ItemManager::ItemPtr item) {
        called = true;
        reply = item;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_EQ(reply, Items().GetItemByUID(uid));
    EXPECT_TRUE(Items().GetItemByUID(uid)->IsLock);
}

// The entry leaves the client (sold elsewhere, broken) while the request is out: the reply updates nothing and
// nothing is dereferenced.
TEST_F(ItemRequestsTest, RepliesForAnEntryNoLongerHeldSkipTheLocalUpdate) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string sword = Give("2001");
    const std::string potion = Give("8001", 2);
    int calls = 0;
    ItemManager::ItemPtr locked = inventory_test::Line("x", "7001");
    bool worn = false;
    ItemManager::ItemPtr used;
    Items().SetItemLockState(Items().GetItemByUID(sword), true, [&](ItemManager::ItemPtr item) {
        ++calls;
        locked = item;
    });
    Items().SetItemEquipRole(sword, "1001", "1", [&](bool ok) {
        ++calls;
        worn = ok;
    });
    Items().UseItem(Items().GetItemByUID(potion), 1, [&](ItemManager::ItemPtr item) {
        ++calls;
        used = item;
    });
    Items().CostItem(sword, 1);
    Items().CostItem(potion, 2);
    ASSERT_EQ(Items().GetItemByUID(sword), nullptr);

    ASSERT_TRUE(WaitFor([&] { return calls == 3; }));
    EXPECT_EQ(locked, nullptr);
    EXPECT_TRUE(worn);
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->Count, 1);
    EXPECT_EQ(Items().GetItemByUID(sword), nullptr);
    EXPECT_EQ(Items().GetItemByID("8001"), nullptr);
}

TEST_F(ItemRequestsTest, WearingSetsTheRoleAndSlotAndTakesTheServersBagCount) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string sword = Give("2001");
    Give("7001", 3);
    bool worn = false;
    Items().SetItemEquipRole(sword, "1001", "1", [&](bool ok) { worn = ok; });
    ASSERT_TRUE(WaitFor([&] { return worn; }));
    EXPECT_EQ(Items().GetItemByUID(sword)->EquipRoleID, "1001");
    EXPECT_EQ(Items().GetItemByUID(sword)->EquipPart, "1");
    EXPECT_EQ(Info().BagItemCount, 1); // the ore; the worn sword no longer counts
}

TEST_F(ItemRequestsTest, AFreeChoiceCardIsSpentAndTheChosenItemMerged) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string card = Give("8101", 2);
    bool called = false;
    std::shared_ptr<ItemManager::ItemList> lines;
    Items().ExchangeCardUse(Items().GetItemByUID(card), "2001", [&](std::shared_ptr<ItemManager::ItemList> reply) {
        called = true;
        lines = reply;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(Items().GetItemByUID(card)->Count, 1);
    EXPECT_NE(Items().GetItemByUID(lines->front()->UID()), nullptr);
}

// The development server sells four expansions of 10 slots.
TEST_F(ItemRequestsTest, BuyingBagSlotsReplacesTheSummaryAndCallsBackAlsoOnARefusal) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    bool granted = false;
    account->GMAddGold(1000, [&](std::shared_ptr<Game::WWWError>) { granted = true; });
    ASSERT_TRUE(WaitFor([&] { return granted; }));
    int calls = 0;
    account->BackpackManager->AddBagSize([&] { ++calls; });
    ASSERT_TRUE(WaitFor([&] { return calls == 1; }));
    EXPECT_EQ(Info().AddBagCount, 10);
    EXPECT_EQ(Info().BagSize(), 210);
    EXPECT_EQ(Game::BackpackManager::AddBagCostGold(Info().AddBagCount), 40);

    for (int bought = 2; bought <= 5; ++bought) {
        account->BackpackManager->AddBagSize([&] { ++calls; });
        ASSERT_TRUE(WaitFor([&] { return calls == bought; }));
    }
    EXPECT_EQ(Info().AddBagCount, 40); // the fifth was refused
    EXPECT_EQ(Game::BackpackManager::AddBagCostGold(Info().AddBagCount), -1);

    // The server keeps the slots with the account: the next login brings them back.
    ASSERT_TRUE(Login());
    EXPECT_EQ(Info().AddBagCount, 40);
}

TEST_F(ItemRequestsTest, GmCommandsSetTheLevelAndBringAGrantedItemWithTheNextLogin) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string sword = Give("2001");
    bool levelled = false;
    Items().GMSetItemLv("2001", 7, [&](bool ok) { levelled = ok; });
    ASSERT_TRUE(WaitFor([&] { return levelled; }));
    EXPECT_EQ(Items().GetItemByUID(sword)->Level, 7);

    bool added = false;
    Items().GMAddItem("7002", 4, [&](bool ok) { added = ok; });
    ASSERT_TRUE(WaitFor([&] { return added; }));
    ASSERT_TRUE(WaitFor([&] { return !Items().IsRelogining() && Items().GetItemByID("7002"); }));
    EXPECT_EQ(Items().GetItemCount("7002"), 4);
}

TEST_F(ItemRequestsTest, TheExtraDropQueryKeepsTheServersEventList) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    EXPECT_EQ(Items().ExtraDropCountSetting, nullptr);
    bool called = false;
    std::shared_ptr<Game::ExtraDropCountSettingList> list;
    Items().QueryExtraDropCountData([&](std::shared_ptr<Game::ExtraDropCountSettingList> reply) {
        called = true;
        list = reply;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list, Items().ExtraDropCountSetting);
    ASSERT_EQ(list->List.size(), 2u);
    EXPECT_FALSE(list->List[0]->CheckTime());
    EXPECT_TRUE(list->List[1]->CheckTime());
    EXPECT_EQ(list->List[1]->SettingList.size(), 2u);
}

// What the requests built from records put on the wire while the client holds the shipped short-key table: the
// bodies the hand-built forms sent, member for member (the request layer's own members aside, AID checked once).
TEST_F(ItemRequestsTest, RequestsBuiltFromRecordsSendTheirFieldsUnderTheirOwnNames) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    ASSERT_TRUE(Game::JsonKeyTable::LoadFromFolder((gc_test::SourceDir() / "resources/StaticData").string()));
    ASSERT_FALSE(Game::JsonSerializer::FieldNameToKeyMap().empty());
    const std::string potion = Give("8001", 3);
    const std::string card = Give("8101", 1);
    const std::string aid = devserver::DevStore::KnownAccountID;

    struct WireCase {
        std::string route;
        std::function<void(std::function<void()>)> send;
        Json body;
    };
    const std::vector<WireCase> cases = {
        {"ItemHandler.UseItems",
         [&](auto done) { Items().UseItem(Item(potion), 2, [done](ItemManager::ItemPtr) { done(); }); },
         Json{{"AID", aid}, {"UID", potion}, {"Count", 2}}},
        {"ItemHandler.ExchangeCardUse",
         [&](auto done) {
             Items().ExchangeCardUse(Item(card), "7001", [done](std::shared_ptr<ItemManager::ItemList>) { done(); });
         },
         Json{{"CardUID", card}, {"ItemID", "7001"}}},
        {"AccountHandler.AddBagSize", [&](auto done) { account->BackpackManager->AddBagSize(done); }, Json::object()},
        {"ActivityHandler.QueryAIAccounts",
         [&](auto done) {
             account->ActivityManager->QueryAIAccounts(5, [done](std::shared_ptr<Game::AccountDataList>) { done(); });
         },
         Json{{"Count", 5}}},
        {"ItemExchangeHandler.BreakItemList",
         [&](auto done) {
             account->ItemExchangeManager->BreakAllItem({{potion, 1}},
                                                        [done](std::shared_ptr<ItemManager::ItemList>) { done(); });
         },
         Json{{"CostItemInfo", {{potion, 1}}}, {"AID", aid}}},
        {"ExtraDropCountHandler.QueryData",
         [&](auto done) {
             Items().QueryExtraDropCountData([done](std::shared_ptr<Game::ExtraDropCountSettingList>) { done(); });
         },
         Json::object()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        ForgetSent();
        bool called = false;
        c.send([&] { called = true; });
        ASSERT_TRUE(WaitFor([&] { return called; }));
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.front().route, c.route);
        Json body = Json::parse(sent.front().sentData);
        EXPECT_EQ(body.value("AID", ""), aid);
        for (const char* layer : {"AID", "DBID", "Lang", "SessionID"})
            if (!c.body.contains(layer)) body.erase(layer);
        EXPECT_EQ(body, c.body) << sent.front().sentData;
    }
}

} // namespace
} // namespace item_server_test
