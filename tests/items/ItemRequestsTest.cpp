/*
 * Drives the item requests and some neighbouring managers against a development server, checking
 * both what the callback is handed and what the reply changes in the client. Most tests log in,
 * grant items with Give, send a request and then run WaitFor until the callback has set a flag;
 * results are read only after that. The callbacks write to locals of the test by reference, so a
 * test has to see its answers before it ends. The last two tests look at the outgoing side
 * instead: they read the journal of sent requests and compare the JSON bodies.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "ItemServerFixture.h"
#include "account/AdModManager.h"
#include "account/FBManager.h"
#include "account/PushNotificationManager.h"
#include "account/SdkKeyManager.h"
#include "account/SdkManager.h"
#include "account/data/AccountDataList.h"
#include "activities/ActivityManager.h"
#include "items/BackpackManager.h"
#include "items/ExtraDropCountSettingList.h"
#include "items/ItemExchangeManager.h"
#include "items/ItemSellResult.h"
#include "items/data/RecoverItemData.h"
#include "net/json/JsonKeyTable.h"
#include "quests/QuestManager.h"
#include "runes/RuneManager.h"
#include "runes/RuneRequests.h"
#include "social/data/FBInviteRewardStaticData.h"
#include "support/SourceDir.h"

namespace item_server_test {
namespace {

using Game::ItemManager;

// Adds nothing to the server fixture; it gives these tests a suite name of their own and a base
// for the parameterised sale tests.
class ItemRequestsTest : public ItemServerTest {};

TEST_F(ItemRequestsTest, AQueryAnsweredWithCountZeroRemovesTheOwnedEntryOfThatId) {
    // Ends the test early when the server did not start, as the requests below could then get no
    // answer.
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    // Held by the client only: the server answers that the account has none.
    Items().ProcessCreateItemResult({inventory_test::Line("stale", "7001", 4)}, "");
    // Makes sure the entry is there to begin with; otherwise its absence at the end would prove
    // nothing.
    ASSERT_NE(Items().GetItemByID("7001"), nullptr);

    bool called = false;
    ItemManager::ItemPtr reply;
    Items().QueryItemByID("7001", [&](ItemManager::ItemPtr item) {
        called = true;
        reply = item;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    // A count of zero still reaches the caller as an item record, so null is not how "none left"
    // is reported here.
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->Count, 0);
    // The entry has to leave both lookups, the one by id and the one by uid.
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
    // The callback's item is ignored: what matters is the held entry, looked up afresh by uid
    // after the reply, because the pointer behind that uid may have changed.
    Items().QueryItemByID("7001", [&](ItemManager::ItemPtr) { called = true; });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(Items().GetItemByUID(uid), nullptr);
    EXPECT_EQ(Items().GetItemByUID(uid)->Count, 6);
}

// The client's money before the sale, and what it must be once 300 has been added.
struct SaleCase {
    int money;
    int expected;
};

// WithParamInterface supplies GetParam on top of the request fixture, so the one test body runs
// once per SaleCase.
class SellItemTest : public ItemRequestsTest, public ::testing::WithParamInterface<SaleCase> {};

// Three ore sell for 300. The money is added directly: past the 2e9 currency clamp, and saturated at the 32-bit
// range instead of wrapping.
TEST_P(SellItemTest, SellingAddsTheMoneyDirectlyWithoutTheCurrencyClampOrQuestProgress) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string uid = Give("7001", 5);
    ASSERT_FALSE(uid.empty());
    // Set on the client alone. The expected sums start from this number, so they hold only if the
    // reply's gain is added to the local balance.
    Info().Money = GetParam().money;
    // Drops whatever the login and the grant may have logged, so anything found at the end comes
    // from the sale.
    account->QuestManager->ProgressLog.clear();

    bool called = false;
    std::shared_ptr<Game::ItemSellResult> result;
    // The sale is given as uid and count: 3 of the 5 held, which leaves 2.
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

// The first case is a plain sum. The second, 1'999'999'900 + 300, ends above two billion and must
// not be cut back. In the third there is room for just 100 of the 300, so the balance stops at the
// largest int.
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
    // Starts out non-null, so the null check after the wait proves that the callback really passed
    // null.
    std::shared_ptr<Game::ItemSellResult> result = std::make_shared<Game::ItemSellResult>();
    // Asks for 9 where 2 are held, which the server turns down.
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
    // Uses 2 of 3, so 1 is left both in the item handed back and in the held entry.
    Items().UseItem(Items().GetItemByUID(uid), 2, [&](ItemManager::ItemPtr item) {
        called = true;
        after = item;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Count, 1);
    // Two units are worth 20 on top of the server's own value. Adding the gain to the client's 5
    // would give 25 and fail here.
    EXPECT_EQ(Info().Energy, serverEnergy + 20);
    EXPECT_EQ(Items().GetItemByUID(uid)->Count, 1);
}

TEST_F(ItemRequestsTest, UsingTheLastOfAnItemRemovesTheEntry) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string uid = Give("8001", 2);
    bool called = false;
    // Spends both units at once. A remaining count of zero must drop the entry instead of leaving
    // an empty one behind.
    Items().UseItem(Items().GetItemByUID(uid), 2, [&](ItemManager::ItemPtr) { called = true; });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_EQ(Items().GetItemByUID(uid), nullptr);
    EXPECT_EQ(Items().GetItemByID("8001"), nullptr);
}

TEST_F(ItemRequestsTest, ABattlePointUseWithoutARecordChangesNoRecord) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    // Waiting for the record first matters: if that earlier query were still open, its reply could
    // fill the map again after the clear below.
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
    // The use itself still succeeds and takes one of the two units; only the record update has
    // nothing to work on, and it must not create an entry.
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
    // Taken after the warm-up request has been answered, so that one is already part of the count.
    const std::size_t before = Requests();
    bool called = false;
    // A real item as the starting value, so that null afterwards can only have come from the
    // callback.
    ItemManager::ItemPtr reply = inventory_test::Line("x", "7001");
    Items().SetItemLockState(nullptr, true, [&](ItemManager::ItemPtr item) {
        called = true;
        reply = item;
    });
    // No WaitFor here: the callback must have run before SetItemLockState returned.
    EXPECT_TRUE(called);
    EXPECT_EQ(reply, nullptr);
    // Lets the client run on before the count is compared, so a request that left with a delay
    // would still be noticed.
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
    // The caller gets the very entry the client holds, not a copy of it, which is why the pointers
    // are compared.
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
    // Counts the answers of all three requests, so that the wait below ends only when none is
    // still open.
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
    // Takes the sword and both potions away locally while the three replies are still pending. The
    // server is not told, so it answers as if they were held.
    Items().CostItem(sword, 1);
    Items().CostItem(potion, 2);
    ASSERT_EQ(Items().GetItemByUID(sword), nullptr);

    ASSERT_TRUE(WaitFor([&] { return calls == 3; }));
    // Locking answers with the held entry, and there is none any more.
    EXPECT_EQ(locked, nullptr);
    // Wearing passes on whether the server agreed, which does not depend on the local entry.
    EXPECT_TRUE(worn);
    // Using hands out the server's item: it had 2 and one was used, so the count is 1 even though
    // the client holds none.
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->Count, 1);
    EXPECT_EQ(Items().GetItemByUID(sword), nullptr);
    // The reply with count 1 must not bring the potion back into the client.
    EXPECT_EQ(Items().GetItemByID("8001"), nullptr);
}

TEST_F(ItemRequestsTest, WearingSetsTheRoleAndSlotAndTakesTheServersBagCount) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string sword = Give("2001");
    Give("7001", 3);
    bool worn = false;
    // The flag takes the answer itself, so the wait succeeds only if the server accepted; a
    // refusal would run into a failed wait.
    Items().SetItemEquipRole(sword, "1001", "1", [&](bool ok) { worn = ok; });
    ASSERT_TRUE(WaitFor([&] { return worn; }));
    EXPECT_EQ(Items().GetItemByUID(sword)->EquipRoleID, "1001");
    EXPECT_EQ(Items().GetItemByUID(sword)->EquipPart, "1");
    EXPECT_EQ(Info().BagItemCount, 1); // the ore; the worn sword no longer counts
}

TEST_F(ItemRequestsTest, AFreeChoiceCardIsSpentAndTheChosenItemMerged) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string card = Give("120", 2);
    bool called = false;
    std::shared_ptr<ItemManager::ItemList> lines;
    // One of the two cards is spent and the reply lists what was gained, here a single line for
    // the chosen sword.
    Items().ExchangeCardUse(Items().GetItemByUID(card), "2001", [&](std::shared_ptr<ItemManager::ItemList> reply) {
        called = true;
        lines = reply;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(Items().GetItemByUID(card)->Count, 1);
    // Looked up by the uid from the reply, which shows that the gained line was merged into the
    // held items and not merely handed to the callback.
    EXPECT_NE(Items().GetItemByUID(lines->front()->UID()), nullptr);
}

// The development server sells four expansions of 10 slots.
TEST_F(ItemRequestsTest, BuyingBagSlotsReplacesTheSummaryAndCallsBackAlsoOnARefusal) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    bool granted = false;
    // Gold for the purchases below; the wait makes sure it has been granted before the first one
    // is sent.
    account->GMAddGold(1000, [&](std::shared_ptr<Game::WWWError>) { granted = true; });
    ASSERT_TRUE(WaitFor([&] { return granted; }));
    int calls = 0;
    // This callback carries no result, so success or refusal can be read only from the account
    // summary afterwards.
    account->BackpackManager->AddBagSize([&] { ++calls; });
    ASSERT_TRUE(WaitFor([&] { return calls == 1; }));
    EXPECT_EQ(Info().AddBagCount, 10);
    // 200 slots without any expansion plus the 10 just bought.
    EXPECT_EQ(Info().BagSize(), 210);
    // The price depends on the slots already added: with 10 bought, the next step costs 40.
    EXPECT_EQ(Game::BackpackManager::AddBagCostGold(Info().AddBagCount), 40);

    // Each purchase is answered before the next is sent. The added slots go 20, 30, 40, and the
    // fifth attempt leaves them at 40 while its callback still runs.
    for (int bought = 2; bought <= 5; ++bought) {
        account->BackpackManager->AddBagSize([&] { ++calls; });
        ASSERT_TRUE(WaitFor([&] { return calls == bought; }));
    }
    EXPECT_EQ(Info().AddBagCount, 40); // the fifth was refused
    // With every expansion bought there is no next price, which is reported as -1.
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
    // The level is set by item id, not by uid, and the check then reads it from the held entry of
    // that id.
    Items().GMSetItemLv("2001", 7, [&](bool ok) { levelled = ok; });
    ASSERT_TRUE(WaitFor([&] { return levelled; }));
    EXPECT_EQ(Items().GetItemByUID(sword)->Level, 7);

    bool added = false;
    Items().GMAddItem("7002", 4, [&](bool ok) { added = ok; });
    ASSERT_TRUE(WaitFor([&] { return added; }));
    // The answer to the grant does not bring the item. It comes with the login that follows, so
    // the test waits until that login is over and the item is held.
    ASSERT_TRUE(WaitFor([&] { return !Items().IsRelogining() && Items().GetItemByID("7002"); }));
    EXPECT_EQ(Items().GetItemCount("7002"), 4);
}

TEST_F(ItemRequestsTest, TheExtraDropQueryKeepsTheServersEventList) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    // Nothing is held before the first query, so the list found later must stem from this reply.
    EXPECT_EQ(Items().ExtraDropCountSetting, nullptr);
    bool called = false;
    std::shared_ptr<Game::ExtraDropCountSettingList> list;
    Items().QueryExtraDropCountData([&](std::shared_ptr<Game::ExtraDropCountSettingList> reply) {
        called = true;
        list = reply;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(list, nullptr);
    // The callback receives the same object the manager keeps, so a change made through one is
    // seen through the other.
    EXPECT_EQ(list, Items().ExtraDropCountSetting);
    ASSERT_EQ(list->List.size(), 2u);
    // The server sends two events, and only the second one passes its time check.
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
    // Guards the point of the test: with an empty key table nothing could be shortened, and the
    // comparison of names would pass without testing anything.
    ASSERT_FALSE(Game::JsonSerializer::FieldNameToKeyMap().empty());
    const std::string potion = Give("8001", 3);
    const std::string card = Give("120", 1);
    const std::string aid = devserver::DevStore::KnownAccountID;
    // The invite step claimed below needs its reward row.
    struct InviteSteps {
        // The row is loaded in a constructor and removed in the destructor, so the static table is
        // also cleared when a failed ASSERT leaves the test early.
        InviteSteps() {
            Game::FBInviteRewardStaticData::InitStaticData("InviteCount,ItemID,ItemCount\n3,8001,1\n", true);
        }
        ~InviteSteps() { Game::FBInviteRewardStaticData::Clear(); }
    } inviteSteps;
    // The key manager asks once when it is made; that request is out of the way before the table runs.
    Game::SdkKeyManager keys(*account);
    // Looks in the journal for the manager's own query; if it were sent later, it could turn up
    // among the requests of the first case.
    ASSERT_TRUE(WaitFor([&] { return !SentTo("SdkHandler.QuerySdkKey").empty(); }));

    // One request to check: the route it must use, a function that sends it and calls the given
    // callback on the answer, and the body expected on the wire. The answers themselves are
    // dropped, since only the body is under test.
    struct WireCase {
        std::string route;
        std::function<void(std::function<void()>)> send;
        Json body;
    };
    // The functions run one by one in the loop below, not while the table is built. They share one
    // account, so the order counts: the first case already uses 2 of the 3 potions.
    const std::vector<WireCase> cases = {
        {"ItemHandler.UseItems",
         [&](auto done) { Items().UseItem(Item(potion), 2, [done](ItemManager::ItemPtr) { done(); }); },
         Json{{"AID", aid}, {"UID", potion}, {"Count", 2}}},
        {"ItemHandler.ExchangeCardUse",
         [&](auto done) {
             Items().ExchangeCardUse(Item(card), "2001", [done](std::shared_ptr<ItemManager::ItemList>) { done(); });
         },
         Json{{"CardUID", card}, {"ItemID", "2001"}}},
        {"AccountHandler.AddBagSize", [&](auto done) { account->BackpackManager->AddBagSize(done); }, Json::object()},
        {"ActivityHandler.QueryAIAccounts",
         [&](auto done) {
             account->ActivityManager->QueryAIAccounts(
                 5, [done](auto, std::shared_ptr<Game::AccountDataList>) { done(); });
         },
         Json::object()},
        {"ItemExchangeHandler.BreakItemList",
         [&](auto done) {
             // The uid is a key of the inner object here, not a value, and it must go out
             // unchanged just like the member names around it.
             account->ItemExchangeManager->BreakAllItem({{potion, 1}},
                                                        [done](std::shared_ptr<ItemManager::ItemList>) { done(); });
         },
         Json{{"CostItemInfo", {{potion, 1}}}, {"AID", aid}}},
        {"ItemHandler.QueryItemByID",
         [&](auto done) { Items().QueryItemByID("8001", [done](ItemManager::ItemPtr) { done(); }); },
         Json{{"_StaticID", "8001"}}},
        {"ItemHandler.SetItemLockState",
         [&](auto done) { Items().SetItemLockState(Item(potion), true, [done](ItemManager::ItemPtr) { done(); }); },
         Json{{"AID", aid}, {"UID", potion}, {"IsLock", true}}},
        {"ItemHandler.SetItemEquipRole",
         [&](auto done) { Items().SetItemEquipRole(potion, "1", "2", [done](bool) { done(); }); },
         Json{{"RoleGenre", "1"}, {"ItemUID", potion}, {"EquipPart", "2"}}},
        {"GMHandler.GMSetItemLv", [&](auto done) { Items().GMSetItemLv("8001", 3, [done](bool) { done(); }); },
         Json{{"ItemID", "8001"}, {"Lv", 3}}},
        {"FBInviteHandler.InviteReward",
         [&](auto done) { account->FBManager->InviteReward(3, [done](bool, auto) { done(); }); },
         Json{{"AID", aid}, {"InviteCount", 3}}},
        {"FBInviteHandler.InviteCount",
         [&](auto done) { account->FBManager->InviteCount(3, [done](bool) { done(); }); }, Json{{"InviteCount", 3}}},
        {"FBInviteHandler.QueryFBInviteData",
         [&](auto done) { account->FBManager->QueryFBInviteData([done](auto, auto) { done(); }); }, Json::object()},
        {"FBShareHandler.QueryAccountFBShareData",
         [&](auto done) { account->FBManager->QueryFBShareData([done](auto, auto) { done(); }); }, Json{{"AID", aid}}},
        {"FBShareHandler.UpdateAccountFBShare",
         [&](auto done) { account->FBManager->UpdateFBShareData([done](auto, auto) { done(); }); }, Json{{"AID", aid}}},
        {"FBShareHandler.GetFBShareRewardData",
         [&](auto done) { account->FBManager->GetFBShareRewardData([done](auto, auto) { done(); }); },
         Json{{"AID", aid}}},
        {"RuneHandler.MosaicRune",
         [&](auto done) { account->RuneManager->MosaicRune(Item(potion), "1", [done](bool) { done(); }); },
         Json{{"ItemUID", potion}, {"RoleGenre", "1"}, {"AID", aid}}},
        {"RuneHandler.RemoveRune",
         [&](auto done) { account->RuneManager->RemoveRune(potion, [done](bool) { done(); }); },
         Json{{"ItemUID", potion}, {"AID", aid}}},
        {"RuneHandler.SaveRuneEquip",
         [&](auto done) {
             // Filled by hand to cover nested containers: a list inside a map, and a plain list
             // next to it.
             Game::RuneEquipRequest equip;
             equip.EquipRuneList = {{"1", {potion}}};
             equip.UnEquipRuneList = {card};
             account->RuneManager->SaveRuneEquip(equip, [done](bool) { done(); });
         },
         Json{{"EquipRuneList", {{"1", {potion}}}}, {"UnEquipRuneList", {card}}}},
        {"SdkHandler.QueryAdMob",
         [&](auto done) { account->AdModManager->QueryAdMobData([done](auto, auto) { done(); }); }, Json::object()},
        {"SdkHandler.UpdateAdMob",
         [&](auto done) { account->AdModManager->UpdateAdMobData([done](auto, auto) { done(); }); }, Json::object()},
        {"SdkHandler.QueryAdMobServerData",
         [&](auto done) { account->AdModManager->QueryAdMobServerData([done](auto) { done(); }); }, Json::object()},
        {"ItemExchangeHandler.ExchangeItem",
         [&](auto done) {
             account->ItemExchangeManager->ExchangeItem("9", 2,
                                                        [done](std::shared_ptr<ItemManager::ItemList>) { done(); });
         },
         Json{{"StaticID", "9"}, {"Count", 2}}},
        {"ItemExchangeHandler.BreakItem",
         [&](auto done) {
             // The call names only the uid and the item, yet the body also carries BreakTimes,
             // which is 1 for this single break.
             account->ItemExchangeManager->BreakItem(potion, "8001",
                                                     [done](std::shared_ptr<ItemManager::ItemList>) { done(); });
         },
         Json{{"ItemID", "8001"}, {"UID", potion}, {"BreakTimes", 1}}},
        {"ItemHandler.QueryRecoverItem",
         [&](auto done) { Items().QueryRecoverItem("8001", [done](auto, auto) { done(); }); },
         Json{{"_StaticID", "8001"}}},
        {"BattlePassHandler.QuerryBattlePassData",
         [&](auto done) { account->QuestManager->QuerryBattlePassData([done] { done(); }); }, Json::object()},
        {"SdkHandler.SaveGoogleAdsID",
         [&](auto done) { account->SdkManager->SaveGoogleAdsID("ads-1", [done](bool) { done(); }); },
         Json{{"AID", aid}, {"GoogleAdsID", "ads-1"}}},
        {"SdkHandler.SaveAppleIDFA",
         [&](auto done) { account->SdkManager->SaveAppleIDFA("idfa-1", [done](bool) { done(); }); },
         Json{{"AID", aid}, {"AppleIDFA", "idfa-1"}}},
        {"PushNotificationHandler.SavePushID",
         [&](auto done) {
             // The platform is the first argument and the push id the second; the expected body
             // pins each one to its own member.
             account->PushNotificationManager->SavePushID("Android", "push-1", [done](bool) { done(); });
         },
         Json{{"AID", aid}, {"PushID", "push-1"}, {"Platform", "Android"}}},
        {"SdkHandler.QuerySdkKey", [&](auto done) { keys.QuerySdkKey([done](auto, auto) { done(); }); },
         Json::object()},
        {"ExtraDropCountHandler.QueryData",
         [&](auto done) {
             Items().QueryExtraDropCountData([done](std::shared_ptr<Game::ExtraDropCountSettingList>) { done(); });
         },
         Json::object()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        // Empties the journal, so that the size check below counts the requests of this case
        // alone.
        ForgetSent();
        bool called = false;
        c.send([&] { called = true; });
        ASSERT_TRUE(WaitFor([&] { return called; }));
        const auto sent = Sent();
        // Exactly one request per case: a repeat or a follow-up request would fail here.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.front().route, c.route);
        Json body = Json::parse(sent.front().sentData);
        // Checked before the members are stripped, because most cases do not list the AID and
        // would lose it unseen.
        EXPECT_EQ(body.value("AID", ""), aid);
        // Removes the request layer's members unless the case expects them. For UseItems the AID
        // stays and is compared, while for AddBagSize all four go and an empty object is left.
        for (const char* layer : {"AID", "DBID", "Lang", "SessionID"})
            if (!c.body.contains(layer)) body.erase(layer);
        // Prints the raw text on a mismatch, which shows the names as they were really sent.
        EXPECT_EQ(body, c.body) << sent.front().sentData;
    }
}

// The item grant is followed by a login of its own, so its body is picked from the journal by route.
TEST_F(ItemRequestsTest, TheGmItemGrantSendsTheItemAndTheCountUnderTheirOwnNames) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    // Loaded after the login and before the grant, so the grant is sent with the short-key table
    // in place.
    ASSERT_TRUE(Game::JsonKeyTable::LoadFromFolder((gc_test::SourceDir() / "resources/StaticData").string()));
    ForgetSent();
    bool called = false;
    Items().GMAddItem("8001", 4, [&](bool) { called = true; });
    // Waits for the login as well as for the answer, so the account is not left in the middle of a
    // login when the journal is read.
    ASSERT_TRUE(WaitFor([&] { return called && !Items().IsRelogining(); }));
    std::vector<Json> sent;
    // The journal also holds what the login sent, so only the grant's route is kept, and there
    // must be one such request.
    for (const auto& request : Sent())
        if (request.route == "GMHandler.AddItem") sent.push_back(Json::parse(request.sentData));
    ASSERT_EQ(sent.size(), 1u);
    Json body = sent.front();
    // The expected body lists just the item and the count, so all four layer members are removed
    // without a condition.
    for (const char* layer : {"AID", "DBID", "Lang", "SessionID"})
        body.erase(layer);
    // The extra parentheses are needed: without them the macro would split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(body, (Json{{"ItemID", "8001"}, {"Count", 4}}));
}

} // namespace
} // namespace item_server_test
