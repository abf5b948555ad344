/*
 * Exercises the account's records and the root that owns them: the login body it sends, the login
 * reply it applies, and the values it works out from stored scenes, items, roles and store
 * specials. Many tests take a ready `account` from AccountTest, change its AccountData directly
 * and then call the method being checked. Activity, scene and energy tables are static, so a test
 * loads the rows it needs from inline CSV text before anything looks them up. The last test covers
 * the order in which the root builds its managers and which root owns the shared instances.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AccountFixture.h"
#include "account/data/DBInfo.h"
#include "account/data/LockAccountInfo.h"
#include "account/data/LoginInfo.h"
#include "activities/data/ActivityStaticData.h"
#include "challenges/FriendFightHelpManager.h"
#include "character/data/RoleData.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "net/json/JsonReply.h"
#include "net/json/JsonSerializer.h"
#include "progression/data/EnergyCostStaticData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "shops/data/NewStoreProduct.h"
#include "shops/data/NewStoreProducts.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/NewStoreSummonSpecialData.h"
#include "social/FriendManager.h"

namespace {

using account_test::AccountTest;
using nlohmann::ordered_json;

// ---- the login body ----

struct BodyCase {
    const char* name;
    // False makes the test drop AccountData before the body is built, which is the state that adds
    // NSession to it.
    bool holdsAccount;
    // ordered_json compares members in sequence, so an expectation fixes the order of the keys as
    // well as their values: FBID, for one, has to sit between AID and DBID.
    ordered_json expected;
};

class LoginBodyTest : public AccountTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(LoginBodyTest, SendsOnlyTheSetMembersAndAsksForASessionOnlyOnTheFirstLogin) {
    const auto& c = GetParam();
    if (!c.holdsAccount) account->AccountData.reset();
    account->Version = "1.2.3";
    Game::LoginInfo info;
    info.AID = "100001";
    info.DBID = "2";
    // The case name doubles as a switch here, so renaming "social" in the list below without
    // changing this line would leave FBID and Token unset and fail the case.
    if (std::string(c.name) == "social") {
        info.FBID = "fb1";
        info.Token = "";
    }
    EXPECT_EQ(account->CreateLoginBody(info), c.expected);
}

// The last argument turns each case name into the test's suffix, so names have to be unique and
// free of blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginBodyTest,
    ::testing::Values(
        BodyCase{"first", false, {{"AID", "100001"}, {"DBID", "2"}, {"Version", "1.2.3"}, {"NSession", 1}}},
        BodyCase{"refresh", true, {{"AID", "100001"}, {"DBID", "2"}, {"Version", "1.2.3"}}},
        // An empty token is set (and sent); ids left none are left out.
        BodyCase{
            "social", true, {{"AID", "100001"}, {"FBID", "fb1"}, {"DBID", "2"}, {"Token", ""}, {"Version", "1.2.3"}}}),
    [](const auto& p) { return std::string(p.param.name); });

// Three and four characters stand on either side of the limit. HasBindAccount is checked next to
// HasGoogle because one counted platform id is enough to make the account bound.
TEST(LoginInfoTest, PlatformIdsOfThreeCharactersOrFewerDoNotCount) {
    Game::LoginInfo info;
    info.GoogleID = "abc";
    EXPECT_FALSE(info.HasGoogle());
    EXPECT_FALSE(info.HasBindAccount());
    info.GoogleID = "abcd";
    EXPECT_TRUE(info.HasGoogle());
    EXPECT_TRUE(info.HasBindAccount());
}

// ---- the login reply ----

// The server's activity overrides in each shape the login reply may carry them.
struct OverrideCase {
    const char* name;
    ordered_json overrides;
};

// Loads a small activity table for each test, so the counts and weeks a test reads come from these
// rows plus the overrides in its reply.
class ActivityOverrideTest : public AccountTest, public ::testing::WithParamInterface<OverrideCase> {
protected:
    ActivityOverrideTest() {
        // A1 gets a full override, B1 an override with no fields of its own, and C1 none. Each
        // starts with a different count and week value, so a mix-up between rows shows in the
        // expectations.
        Game::ActivityStaticData::InitStaticData("ID,Type,Count,Weeks\nA1,Arena,1,7\nB1,Tower,2,6\nC1,Boss,3,5\n",
                                                 true);
    }
    // The table is static and the reply changes its rows, so it is emptied here to keep overridden
    // values from reaching later tests.
    ~ActivityOverrideTest() override { Game::ActivityStaticData::Clear(); }
};

TEST_P(ActivityOverrideTest, TheLoginReplyAppliesTheOverridesOfKnownActivities) {
    bool called = false;
    // The reply carries the account under Info and the overrides beside it under SActivity; only
    // the latter differs between the cases.
    auto reply = std::make_shared<Game::JsonReply>(std::make_shared<ordered_json>(
        ordered_json{{"Info", {{"_id", "100001"}, {"DBID", "1"}}}, {"SActivity", GetParam().overrides}}));
    account->OnLoginReply(nullptr, reply, [&](std::shared_ptr<Game::WWWError> error, auto) {
        called = true;
        EXPECT_EQ(error, nullptr);
    });
    // The callback has to run before OnLoginReply returns. Without this check a callback that was
    // dropped would also skip the error expectation inside it, and nobody would notice.
    ASSERT_TRUE(called);
    // Fetched after the reply has been applied, so these are the rows as the overrides left them.
    const auto a1 = Game::ActivityStaticData::GetStaticData("A1");
    const auto b1 = Game::ActivityStaticData::GetStaticData("B1");
    const auto c1 = Game::ActivityStaticData::GetStaticData("C1");
    EXPECT_EQ(a1->Count, 5);
    EXPECT_EQ(a1->Weeks, "1-3");
    EXPECT_EQ(b1->Count, 1) << "an override without a count sets the default of one play";
    EXPECT_EQ(b1->Weeks, "6") << "empty week days keep the table's";
    EXPECT_EQ(c1->Count, 3) << "an activity without an override is untouched";
    // Both shapes carry an override for Z9, which has no row in the table; it must be passed over
    // and not create one.
    EXPECT_EQ(Game::ActivityStaticData::GetStaticData("Z9"), nullptr);
}

// Both shapes say the same thing, once as rows with an ID member and once as an object keyed by
// id, so a single set of expectations serves them.
INSTANTIATE_TEST_SUITE_P(Shapes, ActivityOverrideTest,
                         ::testing::Values(OverrideCase{"AListOfRows",
                                                        {{"Datas",
                                                          {{{"ID", "A1"}, {"Count", 5}, {"Weeks", "1-3"}},
                                                           {{"ID", "B1"}},
                                                           {{"ID", "Z9"}, {"Count", 9}}}}}},
                                           OverrideCase{"RowsKeyedById",
                                                        {{"A1", {{"Count", 5}, {"Weeks", "1-3"}}},
                                                         {"B1", ordered_json::object()},
                                                         {"Z9", {{"Count", 9}}}}}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- small records ----

struct NameIndexCase {
    const char* id;
    int expected;
};
class NameIndexTest : public ::testing::TestWithParam<NameIndexCase> {};
TEST_P(NameIndexTest, IsTheIdModuloTenThousandAndZeroForANonNumber) {
    Game::DBInfo info;
    info._id = GetParam().id;
    EXPECT_EQ(info.GetNameIndex(), GetParam().expected);
}
// 10003 modulo 10000 gives 3. "12x" gives 0 and not 12, so a number followed by other text is
// refused as a whole, and the twenty-digit id, too large for a 64-bit integer, also gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, NameIndexTest,
                         ::testing::Values(NameIndexCase{"1", 1}, NameIndexCase{"10003", 3}, NameIndexCase{"abc", 0},
                                           NameIndexCase{"", 0}, NameIndexCase{"12x", 0},
                                           NameIndexCase{"99999999999999999999", 0}));

TEST(LockAccountInfoTest, ASelfLockReportsTheRemovalIdWithItsTrailingBlank) {
    Game::LockAccountInfo lock;
    EXPECT_STREQ(lock.ErrorID(), "LockAccountError");
    lock.Reason = "SelfLock";
    // The blank at the end belongs to the expected text, so trimming it in ErrorID fails here.
    EXPECT_STREQ(lock.ErrorID(), "RemoveAccountError ");
}

// ---- account record ----

TEST_F(AccountTest, LastPassedSceneComparesIdsAsNumbersAndCountsStoryAsNormal) {
    // Types 1 and 4 are looked up together, and the ids 9 and 10 tell number order from text
    // order: as text "9" would come after "10". Scene 12 has type 1 and the highest id, but its
    // row also carries another ClassID and a VERSION_SWITCH, and it must not be the answer.
    Game::SceneStaticData::InitStaticData("ID,SceneType,ClassID,VERSION_SWITCH\n"
                                          "9,1,1,\n"
                                          "10,4,1,\n"
                                          "11,2,1,\n"
                                          "12,1,2,77\n",
                                          true);
    for (const char* id : {"9", "10", "11", "12"}) {
        auto scene = std::make_shared<Game::SceneData>();
        scene->SceneID = id;
        account->AccountData->Scenes.push_back(scene);
    }
    EXPECT_EQ(account->AccountData->GetLastPassSceneID(1), "10");
    EXPECT_EQ(account->AccountData->GetLastPassSceneID(2), "11");
    // No row has type 3, and the result for that is an empty string.
    EXPECT_EQ(account->AccountData->GetLastPassSceneID(3), "");
    EXPECT_TRUE(account->AccountData->CheckSceneOpen("1", 4));
    EXPECT_FALSE(account->AccountData->CheckSceneOpen("2", 2));
}

TEST_F(AccountTest, ASceneCostsTheEnergyOfTheNextEntryByTheAccountsRecordForOnePlayer) {
    // The Energy column names a row group in the energy cost table: scene 5 uses cost ID 1, while
    // 0 on scene 6 means that entering costs nothing.
    Game::SceneStaticData::InitStaticData("ID,SceneType,Energy\n5,1,1\n6,1,0\n", true);
    // Energy cost 1: 6 for the first entry of a day, 9 for the second.
    Game::EnergyCostStaticData::InitStaticData("ID,CostTimes,Cost\n1,1,6\n1,2,9\n", true);
    const auto five = Game::SceneStaticData::GetStaticData("5");
    const auto six = Game::SceneStaticData::GetStaticData("6");
    ASSERT_TRUE(five && six);
    Game::AccountData& data = *account->AccountData;
    EXPECT_EQ(data.GetSceneEnergy(*five), 6) << "no record: the first entry";
    auto scene = std::make_shared<Game::SceneData>();
    scene->SceneID = "5";
    // One entry already made today makes the next one the second, so the row with CostTimes 2
    // applies and the price goes from 6 to 9.
    scene->ToDayTimes = 1;
    data.Scenes.push_back(scene);
    EXPECT_EQ(data.GetSceneEnergy(*five), 9) << "entered once today: the second entry";
    EXPECT_EQ(data.GetSceneEnergy(*six), 0) << "a scene without an energy cost";
    // Empties the static cost table so that these prices do not carry over into other tests.
    Game::EnergyCostStaticData::Clear();
}

struct PriceCase {
    int price;
    float discount;
    int expected;
};
class StorePriceTest : public AccountTest, public ::testing::WithParamInterface<PriceCase> {};
TEST_P(StorePriceTest, AppliesADiscountBelowOneAndRoundsDown) {
    Game::NewStoreStaticData row;
    row.ID = "S1";
    row.Price = GetParam().price;
    auto special = std::make_shared<Game::NewStoreSummonSpecialData>();
    // The special has the same id as the store row, which ties the discount to the price being
    // asked for.
    special->StoreID = "S1";
    special->BuyCount = 1;
    special->Discount = GetParam().discount;
    account->AccountData->StoreSummonSpecialList.push_back(special);
    EXPECT_EQ(account->AccountData->GetStorePrice(row), GetParam().expected);
}
// 300 at 0.85 gives 255, and 99 at 0.5 gives 49.5, cut to 49. Factors of 1.0 and 1.5 leave 99
// alone, so a special can lower a price but not raise it.
INSTANTIATE_TEST_SUITE_P(Cases, StorePriceTest,
                         ::testing::Values(PriceCase{300, 0.85f, 255}, PriceCase{99, 0.5f, 49}, PriceCase{99, 1.0f, 99},
                                           PriceCase{99, 1.5f, 99}));

TEST_F(AccountTest, MergingAStackableItemRaisesOnlyTheFirstMatch) {
    auto make = [](const char* id, int count) {
        auto item = std::make_shared<Game::ItemData>();
        item->_StaticID = id;
        item->Count = count;
        return item;
    };
    // A reference to the account's own list, so the checks below see what MergeItems did to it.
    auto& items = account->AccountData->Items;
    items = {make("7001", 2), make("7001", 3)};
    // The 4 go onto the first 7001 stack, 2 + 4 = 6, and the second stack keeps its 3. The two
    // 2001 items are not stackable and are appended one by one, even though they share an id,
    // which makes four entries.
    account->AccountData->MergeItems({make("7001", 4), make("2001", 1), make("2001", 1)});
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->Count, 6);
    EXPECT_EQ(items[1]->Count, 3);
}

// Of the four items, u4 has no static row and is dropped. u1 is the one counted for the bag: u2 is
// worn by role 1001, and u3 stays in the list without counting as a bag item.
TEST_F(AccountTest, ProcessItemsDropsRowlessItemsAndCountsOnlyUnequippedBagItems) {
    auto make = [](const char* uid, const char* id, const char* role) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = uid;
        item->_StaticID = id;
        item->EquipRoleID = role;
        // Set on every item so that the check below can show ProcessItems clearing it.
        item->IsNew = true;
        return item;
    };
    account->AccountData->Items = {make("u1", "2001", ""), make("u2", "2001", "1001"), make("u3", "1", ""),
                                   make("u4", "nope", "")};
    account->ProcessItems();
    const auto& items = account->AccountData->Items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(Info().BagItemCount, 1);
    for (const auto& item : items)
        EXPECT_FALSE(item->IsNew);
    // The map by static id groups items, so the worn u2 is found next to u1 although it is left
    // out of the bag count.
    EXPECT_EQ(account->ItemManager->ItemMap_byID["2001"].size(), 2u);
    EXPECT_EQ(account->ItemManager->ItemMap_byUID.count("u4"), 0u);
}

TEST_F(AccountTest, MaxFightValueRaisesTheSummaryButNeverLowersIt) {
    auto role = std::make_shared<Game::RoleData>();
    role->StaticID = "1001";
    role->FV = 1234.9f;
    account->AccountData->AddRole(role);
    EXPECT_EQ(account->AccountData->GetAccountMaxFightValue(), 1234);
    // The first call has already raised the stored summary to 1234, with the fraction of 1234.9
    // cut off. With the role now at 10, a second 1234 can come only from that summary.
    role->FV = 10;
    EXPECT_EQ(account->AccountData->GetAccountMaxFightValue(), 1234);
}

// ---- the root ----

TEST_F(AccountTest, BuildsEveryManagerInTheFixedOrderAndTheNewestRootOwnsTheSharedInstances) {
    EXPECT_EQ(account->BuiltOrder, Game::AccountManager::ManagerOrder());
    // Pins the number of managers; adding or removing one means changing this figure together with
    // the order list.
    EXPECT_EQ(account->BuiltOrder.size(), 71u);
    EXPECT_EQ(&account->ItemManager->Account, account.get());
    // Building a second root while the first still exists moves the shared instances over to the
    // newer one.
    auto newer = std::make_unique<Game::AccountManager>();
    EXPECT_EQ(Game::FriendManager::Current(), newer->FriendManager.get());
    account.reset(); // dropping the older root must not clear the newer one's instance
    EXPECT_EQ(Game::FriendFightHelpManager::Instance(), newer->FriendFightHelpManager.get());
    newer.reset();
    EXPECT_EQ(Game::FriendManager::Current(), nullptr);
}

} // namespace
