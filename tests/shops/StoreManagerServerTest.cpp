/*
 * Checks StoreManager's requests against the devserver, and what their answers do to money,
 * inventory, shop records and quest reports. SetUp loads a small shop table and queries the
 * matching state; Buy then sends one purchase and waits for its callback, so a test can compare
 * the account before and after. Summons come in two forms: a single draw is applied with the
 * purchase, while a ten-draw is paid at once but reaches the inventory and the record only through
 * ConfirmSummon. Other tests count requests to see which answers are remembered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "items/data/ItemData.h"
#include "shops/NewStoreLimitSummonIconAndName.h"
#include "shops/StoreManager.h"
#include "shops/data/NewStoreProducts.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/StoreBannerData.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::NewStoreStaticData;
using Game::StoreManager;
using ItemList = StoreManager::ItemList;

// A single and a ten-summon of the demo summon drop for money, products a held ticket (item 65) buys though the
// price (premium currency out of reach, or two of item 64) is not paid, a free product worth 100 money, a product
// sold once, and the demo shop's reset rule.
constexpr const char* kServerShop =
    "ID,Type,NameKey,ItemIDs,Count,PriceItemID,Price,BuyLimit,FreeInterval,FreeCumulative,FreeExchangeItemID,Value\n"
    "ONE,4,N,DROP_SUMMON_1,1,1,100,,,,,1\n"
    "TEN,4,N,DROP_SUMMON_1,1,1,900,,,,,10\n"
    "TICKET,3,N,1901,1,50,100000,,,,65,\n"
    "TICKET_ITEM,3,N,1901,1,64,2,,,,65,\n"
    "FREE,3,N,1901,1,1,100,,240,1,,\n"
    "ONCE,3,N,1901,1,1,10,1,,,,\n";

// The known account (5000 money, 300 premium currency) with its shop state loaded from the devserver.
class StoreServerTest : public gc_test::RequestsServerTest {
protected:
    // The account must exist before its shop state is cleared, and the shop table must be in place
    // before the query, which brings the records the server seeds, such as the one for FREE.
    // Clearing the request log comes last so that this query is not counted.
    void SetUp() override {
        RequestsServerTest::SetUp();
        NewStoreStaticData::InitStaticData(kServerShop, true);
        account->AccountData->StoreProducts.reset();
        ASSERT_TRUE(Await<bool>([this](auto done) { Store().QueryStoreProducts(done); }));
        ForgetSent();
    }
    void TearDown() override { gc_test::LoadDemoTables(); }

    StoreManager& Store() { return *account->StoreManager; }
    struct Bought {
        // Separates a purchase that was never answered from one that was answered with a refusal;
        // both leave ok false.
        bool called = false;
        bool ok = false;
        ItemList items;
        ItemList fragments;
    };
    // Turns the callback into a return value. The callback writes to a local of this call, which
    // is why the wait comes before the return.
    Bought Buy(const std::string& id) {
        Bought out;
        Store().BuyItem(id, [&](bool ok, const ItemList& items, const ItemList& fragments) {
            out = {true, ok, items, fragments};
        });
        EXPECT_TRUE(WaitFor([&] { return out.called; }));
        return out;
    }
    // Adds up stack sizes, not entries, because GetItemCount also counts units: two entries of 3
    // and 1 make 4.
    static int Units(const ItemList& items) {
        int total = 0;
        for (const auto& item : items)
            total += item->Count;
        return total;
    }
    // The summon counts reported to quest progress (kind 100) since SetUp.
    std::vector<long long> SummonReports() const {
        std::vector<long long> counts;
        // Other kinds of progress may be reported along the way and are left out.
        for (const auto& [type, value, value2] : Quests())
            if (type == 100) counts.push_back(value);
        return counts;
    }
    // Null as long as the account has no record for the product, which the ten-summon test relies
    // on.
    std::shared_ptr<Game::NewStoreProduct> Record(const std::string& id) {
        return account->AccountData->GetStoreProduct(id);
    }
};

TEST_F(StoreServerTest, ASingleSummonIsAppliedAtOnceAndReportsOneDraw) {
    // Taken before the purchase, because the amount drawn is read from the answer and compared as
    // a difference.
    const int held = Items().GetItemCount("6101");
    const Bought bought = Buy("ONE");
    ASSERT_TRUE(bought.ok);
    ASSERT_EQ(bought.items.size(), 1u);
    EXPECT_EQ(Items().GetItemCount("6101"), held + Units(bought.items));
    EXPECT_EQ(Info().Money, 4900);
    ASSERT_NE(Record("ONE"), nullptr);
    EXPECT_EQ(Record("ONE")->BuyCount, 1);
    // The reported number agrees with the row's Value column, 1 here and 10 for TEN; Count is 1 in
    // both rows.
    EXPECT_EQ(SummonReports(), std::vector<long long>{1});
    // Its confirmation sends nothing.
    EXPECT_TRUE(Await<bool>(
        [this](auto done) { Store().ConfirmSummon("ONE", [done](bool ok, const ItemList*) { done(ok); }); }));
    // The draw was applied with the purchase, so the confirmation succeeds locally and no request
    // leaves.
    EXPECT_TRUE(SentTo(StoreManager::ConfirmSummonRoute).empty());
}

// Follows the two halves of a ten-draw. The purchase takes 900 of 5000 money and returns the items
// for display; inventory, record and quest report stay as they were until the confirmation, which
// then adds exactly the items already shown.
TEST_F(StoreServerTest, ATenSummonLeavesInventoryAndRecordUntilItIsConfirmed) {
    const int held = Items().GetItemCount("6101");
    const Bought bought = Buy("TEN");
    ASSERT_TRUE(bought.ok);
    EXPECT_EQ(bought.items.size(), 10u);
    EXPECT_EQ(Items().GetItemCount("6101"), held);
    EXPECT_EQ(Record("TEN"), nullptr);
    EXPECT_EQ(Info().Money, 4100) << "the price is paid at once";
    EXPECT_TRUE(SummonReports().empty());

    EXPECT_TRUE(Await<bool>(
        [this](auto done) { Store().ConfirmSummon("TEN", [done](bool ok, const ItemList*) { done(ok); }); }));
    // Compares with the items of the purchase answer, so a confirmation that drew anew or added
    // them twice would fail.
    EXPECT_EQ(Items().GetItemCount("6101"), held + Units(bought.items));
    ASSERT_NE(Record("TEN"), nullptr);
    EXPECT_EQ(Record("TEN")->BuyCount, 1);
    EXPECT_EQ(SummonReports(), std::vector<long long>{10});
}

TEST_F(StoreServerTest, AReSummonDrawsAgainForATicketAndLeavesTheItemsToTheConfirmation) {
    // A re-summon replaces a draw that is still unconfirmed, so one has to be bought first.
    ASSERT_TRUE(Buy("TEN").ok);
    // Item 29 is the ticket a re-summon uses up; the count of 0 below shows that it was taken.
    Give("29", 1);
    // Read after the purchase and compared after the second draw: neither draw may reach the
    // inventory without a confirmation.
    const int held = Items().GetItemCount("6101");
    ForgetSent();
    Bought again;
    Store().ReSummon("TEN", [&](bool ok, const ItemList& items, const ItemList& fragments) {
        again = {true, ok, items, fragments};
    });
    ASSERT_TRUE(WaitFor([&] { return again.called; }));
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.items.size(), 10u);
    EXPECT_EQ(Items().GetItemCount("29"), 0);
    EXPECT_EQ(Items().GetItemCount("6101"), held);
}

TEST_F(StoreServerTest, AReSummonWithoutATicketSendsNothingAndAnswersNothing) {
    bool called = false;
    Store().ReSummon("TEN", [&](bool, const ItemList&, const ItemList&) { called = true; });
    // The callback is expected never to run, so the test takes a fixed number of steps instead of
    // waiting for an answer.
    Step(5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(SentTo(StoreManager::ReSummonRoute).empty());
}

TEST_F(StoreServerTest, AHeldTicketSendsThePurchaseThoughThePriceIsOutOfReach) {
    Give("65", 1);
    // Makes sure the price really is out of reach, 100000 against 300 premium currency. Otherwise
    // the purchase could succeed without the ticket playing a part.
    ASSERT_FALSE(Store().CheckBuyCost("TICKET").empty());
    const Bought bought = Buy("TICKET");
    EXPECT_TRUE(bought.ok);
    EXPECT_EQ(Items().GetItemCount("65"), 0) << "the server's ticket count, 0, removes the ticket";
    EXPECT_EQ(Info().Gold(), 300);
}

TEST_F(StoreServerTest, ATicketPurchaseOfAnItemPricedProductLeavesThePriceItem) {
    // Enough of item 64 for the price of 2, so leaving it untouched is down to the ticket and not
    // to a shortage. The first purchase keeps 5, the second, with the ticket gone, leaves 3.
    Give("64", 5);
    Give("65", 1);
    ASSERT_TRUE(Buy("TICKET_ITEM").ok);
    EXPECT_EQ(Items().GetItemCount("64"), 5);
    EXPECT_EQ(Items().GetItemCount("65"), 0);
    ASSERT_TRUE(Buy("TICKET_ITEM").ok);
    EXPECT_EQ(Items().GetItemCount("64"), 3) << "without a ticket the price is paid";
}

TEST_F(StoreServerTest, AFreeUseIsNotCharged) {
    ASSERT_NE(Record("FREE"), nullptr) << "the server seeds the free product's record";
    // Exactly one free use is ready, so the first purchase takes it down to 0 and the second has
    // to pay 100 of the 5000 money.
    ASSERT_EQ(Record("FREE")->FreeCumulative(), 1);
    ASSERT_TRUE(Buy("FREE").ok);
    EXPECT_EQ(Info().Money, 5000);
    EXPECT_EQ(Record("FREE")->FreeCumulative(), 0);
    ASSERT_TRUE(Buy("FREE").ok);
    EXPECT_EQ(Info().Money, 4900) << "without a free use the price is paid";
}

TEST_F(StoreServerTest, ARefusedPurchaseChangesNothing) {
    ASSERT_TRUE(Buy("ONCE").ok);
    // Read after the purchase that succeeded, so the comparison below covers the refused one
    // alone. The money shows the same: 5000 less one price of 10.
    const int held = Items().GetItemCount("1901");
    const Bought refused = Buy("ONCE");
    EXPECT_TRUE(refused.called);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.items.empty());
    EXPECT_EQ(Info().Money, 4990);
    EXPECT_EQ(Items().GetItemCount("1901"), held);
    EXPECT_EQ(Record("ONCE")->BuyCount, 1);
}

TEST_F(StoreServerTest, TwoBannerQueriesWithinAnHourSendOne) {
    using Banners = std::shared_ptr<std::vector<std::shared_ptr<Game::StoreBannerData>>>;
    auto query = [this] { return Await<Banners>([this](auto done) { Store().QueryNowStoreBuanner(done); }); };
    const Banners first = query();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->size(), 1u) << "the banner that has ended is not shown";
    EXPECT_EQ((*first)[0]->_id, "BANNER_1");
    ASSERT_NE(query(), nullptr);
    EXPECT_EQ(SentTo(StoreManager::QueryNowStoreBuannerRoute).size(), 1u);
    // One second more than an hour on the manual clock, which makes the remembered answer too old
    // without any real waiting.
    engine->manualClock()->Advance(3601);
    ASSERT_NE(query(), nullptr);
    EXPECT_EQ(SentTo(StoreManager::QueryNowStoreBuannerRoute).size(), 2u);
}

TEST_F(StoreServerTest, TheRatingPromptAndTheCurrencyChangeGoToTheirRoutes) {
    EXPECT_TRUE(Await<bool>([this](auto done) { Store().ShowComment(false, done); }));
    EXPECT_FALSE(Await<bool>([this](auto done) { Store().ShowComment(true, done); })) << "finished: no longer due";
    const auto comments = SentTo(StoreManager::ShowCommentRoute);
    ASSERT_EQ(comments.size(), 2u);
    // The flag travels as the text "False" or "True", not as a JSON boolean.
    EXPECT_EQ(comments[0].value("Comment", ""), "False");
    EXPECT_EQ(comments[1].value("Comment", ""), "True");
    EXPECT_TRUE(Await<bool>([this](auto done) { Store().BuyMonyUseGold(100, done); }));
    EXPECT_EQ(Info().Gold(), 200);
    // 100 premium currency brought 10000 money, 100 for each unit, on top of the 5000 held.
    EXPECT_EQ(Info().Money, 15000);
    // Only 200 premium currency is left, so a change of 1000 is refused.
    EXPECT_FALSE(Await<bool>([this](auto done) { Store().BuyMonyUseGold(1000, done); }));
    EXPECT_EQ(Info().Gold(), 200) << "a refusal changes nothing";
}

TEST_F(StoreServerTest, ABannerKindsIconAndNameAreAskedOnce) {
    using Record = std::shared_ptr<Game::NewStoreLimitSummonIconAndName>;
    auto query = [this](const char* kind) {
        return Await<Record>([this, kind](auto done) { Store().QueryLimitSummonIconAndName(kind, done); });
    };
    const Record first = query("Limit");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->NameList.GetValue("ENG"), "Limit summon");
    // Compares pointers: the second query hands back the same object, not an equal copy. The
    // memory is kept per kind, so "Friend" still sends its own request, and three queries make two
    // requests.
    EXPECT_EQ(query("Limit"), first);
    EXPECT_NE(query("Friend"), nullptr);
    const auto sent = SentTo(StoreManager::QueryLimitSummonIconAndNameRoute);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value("Type", ""), "Limit");
}

TEST_F(StoreServerTest, AManualResetSendsTheLowerCaseTypeAndTakesTheServersState) {
    // Replaces the shop table with one product of type 3, the type reset below. It costs money, so
    // the premium currency changes through the reset alone.
    NewStoreStaticData::InitStaticData("ID,Type,ItemIDs,Count,PriceItemID,Price\nGOODS,3,1901,1,1,10\n", true);
    ASSERT_TRUE(Buy("GOODS").ok);
    // The count has to be above zero first, or the 0 after the reset would prove nothing.
    ASSERT_EQ(Record("GOODS")->BuyCount, 1);
    EXPECT_TRUE(Await<bool>([this](auto done) { Store().ResetDropByType(3, done); }));
    const auto sent = SentTo(StoreManager::ResetDropByTypeRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("type", -1), 3);
    EXPECT_FALSE(sent[0].contains("Type"));
    EXPECT_EQ(Info().Gold(), 250) << "the demo rule's first reset costs 50";
    // 300 less 50.
    EXPECT_EQ(Record("GOODS")->BuyCount, 0);
    EXPECT_EQ(account->AccountData->StoreProducts->GetResetCount(3), 1);
}

} // namespace
