/*
 * Checks CustomStoreManager against the development server without going through the store's
 * screens. Await and WaitFor step the client until a callback has answered, and the tests then
 * look at the manager's held catalogue, its trigger map, the requests sent and the warnings
 * logged. The catalogue is shared state that later calls read and change, so a test starts by
 * querying it afresh, or by dropping it where its absence is the point.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "core/ui/ConnectionUI.h"
#include "engine/base/Log.h"
#include "items/data/ItemData.h"
#include "shops/CustomStoreManager.h"
#include "shops/NetCustomStore.h"
#include "shops/data/CustomGiftInfo.h"
#include "shops/data/CustomStoreData.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::CustomStoreManager;
using Trigger = Game::CustomStoreProduct::ECustomStore_ADTrigger;

// The known account and the devserver's demo gift store.
class GiftStoreServerTest : public gc_test::ScreenTestOn<gc_test::RequestsServerTest> {
protected:
    CustomStoreManager& Gifts() { return *account->CustomStoreManager; }
    // Turns the callback into a return value. With force false the answer may be the very object
    // the manager already holds.
    std::shared_ptr<Game::NetCustomStore> Query(bool force) {
        return Await<std::shared_ptr<Game::NetCustomStore>>(
            [this, force](auto done) { Gifts().QueryShowData(force, done); });
    }
    // The trigger map is a member apart from the catalogue, so resetting the catalogue alone would
    // leave product IDs filed from an earlier one.
    void Forget() {
        Gifts()._NetCustomStore.reset();
        Gifts().TriggerProductMap.clear();
    }
};

TEST_F(GiftStoreServerTest, TheCatalogueNestsProductsGroupsAndRecordsBesideTheGifts) {
    Forget();
    const auto catalogue = Query(true);
    ASSERT_NE(catalogue, nullptr);
    ASSERT_NE(catalogue->CustomStoreData, nullptr);
    const auto& data = *catalogue->CustomStoreData;
    EXPECT_EQ(data.GroupList.size(), 2u);
    EXPECT_EQ(catalogue->GiftList.size(), 2u);
    const auto limit = Gifts().GetProduct("GIFT_LIMIT_1");
    ASSERT_NE(limit, nullptr);
    EXPECT_TRUE(limit->IsLimitProduct());
    ASSERT_NE(catalogue->GetGift(limit->GiftID), nullptr);
    EXPECT_FALSE(catalogue->GetGift(limit->GiftID)->DropList.empty());
    EXPECT_FALSE(Gifts().GetImageTexture().empty());
    EXPECT_EQ(Query(false), catalogue) << "without force the held catalogue answers";
    // Two queries but one request: the second was answered without the server.
    EXPECT_EQ(SentTo(CustomStoreManager::QueryShowDataRoute).size(), 1u);
}

TEST_F(GiftStoreServerTest, TheLobbysEvaluationFilesEachTriggerButNotTheLuckyCatOffer) {
    Forget();
    ASSERT_NE(Query(true), nullptr);
    Gifts().RefreshTriggerList("", "", "");
    // Comparing the whole map also shows that the lucky offer is filed under no trigger at all,
    // not merely missing from RightNow.
    EXPECT_EQ(Gifts().TriggerProductMap,
              (std::map<Trigger, std::vector<std::string>>{{Trigger::Login, {"GIFT_LOGIN_1"}},
                                                           {Trigger::Lobby, {"GIFT_LOBBY_1"}},
                                                           {Trigger::RightNow, {"GIFT_NOW_1"}}}));
    Gifts().RefreshTriggerList("", "", "3");
    // Only the third argument differs from the first call. GIFT_NOW_1 is listed once after two
    // refreshes, so refreshing does not pile up IDs.
    EXPECT_EQ(Gifts().TriggerProductMap[Trigger::RightNow], (std::vector<std::string>{"GIFT_NOW_1", "GIFT_LUCKY_1"}));
}

TEST_F(GiftStoreServerTest, APurchaseAppliesItsGiftAndMergesTheRecordKeepingTheTrigger) {
    Forget();
    ASSERT_NE(Query(true), nullptr);
    const auto held = Gifts().GetCustomStoreData()->GetRecord("GIFT_LIMIT_1");
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(held->IsTriggerOn);
    const auto offerEnd = held->LimitEndTime;
    // The client's record differs from the server's in what the merge keeps.
    held->LimitEndTime = offerEnd.AddHours(5);
    // Stones are compared as a difference of 3, so the account's starting amount doesn't matter;
    // the gold check below expects an exact balance.
    const int stones = Items().GetItemCount("1901");
    bool called = false;
    bool ok = false;
    Gifts().BuyItem("GIFT_LIMIT_1", [&](bool bought, const CustomStoreManager::ItemList*) {
        called = true;
        ok = bought;
    });
    // Checked before any frame is stepped, so BuyItem itself has to raise the overlay, not the
    // reply or a later update.
    EXPECT_TRUE(Game::ConnectionUI::IsShow()) << "the connecting overlay covers the purchase";
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_TRUE(ok);
    EXPECT_FALSE(Game::ConnectionUI::IsShow()) << "the reply hides the overlay";
    EXPECT_EQ(Info().Gold(), 240);
    EXPECT_EQ(Items().GetItemCount("1901"), stones + 3);
    const auto merged = Gifts().GetCustomStoreData()->GetRecord("GIFT_LIMIT_1");
    // Compares pointers: the merge writes into the held record, so whoever already has that record
    // sees the new BuyCount.
    EXPECT_EQ(merged, held);
    EXPECT_EQ(merged->BuyCount, 1);
    EXPECT_EQ(merged->LimitEndTime, offerEnd.AddHours(5));
    for (const auto& listed : Gifts().GetCustomStoreData()->GetShowStoreList(Info().Level))
        EXPECT_NE(listed->StoreID(), "GIFT_LIMIT_1") << "a one-off product leaves the listing once bought";

    // The queried record replaces the held one wholesale.
    const auto queried = Await<std::shared_ptr<Game::CustomStoreRecord>>(
        [this](auto done) { Gifts().QueryStoreRecord("GIFT_LIMIT_1", done); });
    ASSERT_NE(queried, nullptr);
    // Here the pointer is the reply's own record, so one fetched before the query no longer
    // belongs to the catalogue.
    EXPECT_EQ(Gifts().GetCustomStoreData()->GetRecord("GIFT_LIMIT_1"), queried);
    EXPECT_EQ(queried->LimitEndTime, offerEnd);
}

TEST_F(GiftStoreServerTest, APurchaseOfAnUnknownProductDoesNothing) {
    ASSERT_NE(Query(true), nullptr);
    ForgetSent();
    bool called = false;
    // For an unknown ID the callback is not called, not even with false, so a caller must not wait
    // for it.
    Gifts().BuyItem("NOPE", [&](bool, const CustomStoreManager::ItemList*) { called = true; });
    Step(5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(SentTo(CustomStoreManager::BuyCustomStoreItemRoute).empty());
}

TEST_F(GiftStoreServerTest, AGiftIconIsKeptOnTheHeldGiftAndWithoutACatalogueOnlyAnswered) {
    ASSERT_NE(Query(true), nullptr);
    auto icon = [this] {
        return Await<std::shared_ptr<Game::CustomGiftInfo>>(
            [this](auto done) { Gifts().QueryGiftIcon("GIFT_MONEY", done); });
    };
    ASSERT_NE(icon(), nullptr);
    EXPECT_FALSE(Gifts()._NetCustomStore->GetGift("GIFT_MONEY")->Info.IconBase64.empty());
    // Looks at the last icon request, since others may have been sent before it.
    EXPECT_EQ(SentTo(CustomStoreManager::QueryCustomGiftIconRoute).back().value("GiftID", ""), "GIFT_MONEY");

    Forget();
    // Capturing starts after the catalogue is dropped, so the warning found belongs to the second
    // icon query.
    eng::log::Capture log;
    const auto answered = icon();
    ASSERT_NE(answered, nullptr);
    EXPECT_FALSE(answered->IconBase64.empty());
    EXPECT_TRUE(log.Contains(eng::log::Level::Warning, "GIFT_MONEY"));
}

TEST_F(GiftStoreServerTest, AnAdvertReportWithoutACatalogueMergesNothingAndStillAnswers) {
    Forget();
    eng::log::Capture log;
    bool answered = false;
    Gifts().ShowProductAD("GIFT_NOW_1", [&] { answered = true; });
    ASSERT_TRUE(WaitFor([&] { return answered; }));
    // The report's reply must not create a catalogue; the manager still holds none, and the
    // warning names the product instead.
    EXPECT_EQ(Gifts()._NetCustomStore, nullptr);
    EXPECT_TRUE(log.Contains(eng::log::Level::Warning, "GIFT_NOW_1"));
}

} // namespace
