/*
 * Feeds reward lines to the inventory and compares the account afterwards with an expected text. A
 * case may first prepare the account, then its lines go through ProcessCreateItemResult in one
 * call; Snapshot turns the outcome into one string, and ExpectIndexesMatchTheList checks that the
 * lookups by item id and by unique id still agree with the item list. Two further tests cover what
 * the text can't show: what happens to the received line objects, and points kept in a recover
 * record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "guilds/data/GuildData.h"
#include "items/data/CreateItemResult.h"
#include "items/data/RecoverItemData.h"
#include "quests/QuestManager.h"
#include "roles/data/StarInfo.h"
#include "shops/CustomStoreManager.h"

namespace {

using inventory_test::Line;

// Copying a case copies shared pointers, so the copies still refer to the same item records.
struct MergeCase {
    const char* name;
    std::function<void(Game::AccountData&)> setup; // may be empty
    std::vector<std::shared_ptr<Game::ItemData>> lines;
    // What the account looks like afterwards (see Snapshot).
    const char* expected;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardMergeTest : public inventory_test::InventoryTest, public ::testing::WithParamInterface<MergeCase> {
protected:
    // Money, bag count, the inventory in order ("uid:item x count", "*" when new), guild points, star points,
    // the skins of role 1001 and the quest progress reports ("type:value").
    std::string Snapshot() {
        auto& data = *account->AccountData;
        std::string text = "money=" + std::to_string(Info().Money) + " bag=" + std::to_string(Info().BagItemCount);
        text += " items=[";
        for (std::size_t i = 0; i < data.Items.size(); ++i) {
            const auto& item = *data.Items[i];
            text += (i ? " " : "") + item.UID() + ":" + item.StaticID() + "x" + std::to_string(item.Count) +
                    (item.IsNew ? "*" : "");
        }
        // A missing record prints as none, which keeps it apart from a record that holds 0 points.
        text += "] guild=" + (data.Guild ? std::to_string(data.Guild->Point) : std::string("none"));
        text += " dkp=" + (data.StarInfo ? std::to_string(data.StarInfo->DKP) : std::string("none"));
        text += " skins=[";
        // The fixture's account has to hold role 1001, as its skins are read straight from the
        // returned pointer.
        const auto role = data.GetRoleDataByID("1001");
        // The last skin is recognised by its value, so the spacing is right as long as no skin id
        // occurs twice.
        for (const auto& skin : role->SkinIDs)
            text += skin + (skin == *role->SkinIDs.rbegin() ? "" : " ");
        text += "] quests=[";
        const auto& log = account->QuestManager->ProgressLog;
        for (std::size_t i = 0; i < log.size(); ++i)
            text += (i ? " " : "") + std::to_string(log[i].type) + ":" + std::to_string(log[i].value);
        return text + "]";
    }

    // Both indexes hold exactly the account's entries, as the same objects, each id's list in inventory order.
    void ExpectIndexesMatchTheList() {
        const auto& items = account->AccountData->Items;
        std::size_t listed = 0;
        for (const auto& [id, list] : Items().ItemMap_byID) {
            // Comparing with a filtered copy of the inventory checks membership, order and
            // identity together, because shared pointers compare by address.
            std::vector<std::shared_ptr<Game::ItemData>> expected;
            std::copy_if(items.begin(), items.end(), std::back_inserter(expected),
                         [&](const auto& item) { return item->StaticID() == id; });
            EXPECT_EQ(list, expected) << "list of item " << id;
            listed += list.size();
        }
        // The sum catches an entry whose item id has no list at all, which the loop over the map
        // would not visit.
        EXPECT_EQ(listed, items.size());
        // Equal sizes rule out a leftover unique id of a removed entry; the lookups below then
        // show that each entry is found as the very same object.
        EXPECT_EQ(Items().ItemMap_byUID.size(), items.size());
        for (const auto& item : items)
            EXPECT_EQ(Items().GetItemByUID(item->UID()), item) << item->UID();
    }
};

TEST_P(RewardMergeTest, AppliesTheRewardLines) {
    const MergeCase& c = GetParam();
    // An empty std::function converts to false, so a case with {} starts from the plain fixture
    // account: 1000 money, five of item 7001 and one sword of item 2001.
    if (c.setup) c.setup(*account->AccountData);
    // Measured as a difference, so refreshes made during setup don't count. One call must give one
    // refresh, however many lines it carries.
    const int refreshes = account->CustomStoreManager->RefreshCount;
    Game::CreateItemResult result;
    result.Items = c.lines;
    Items().ProcessCreateItemResult(result);
    EXPECT_EQ(Snapshot(), c.expected);
    ExpectIndexesMatchTheList();
    EXPECT_EQ(account->CustomStoreManager->RefreshCount, refreshes + 1);
    EXPECT_FALSE(Items().IsRelogining());
}

// In the first case 1000 + 100 + 50 gives money=1150, and the single report 1:150 shows that the
// lines are summed before the quest progress is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardMergeTest,
    ::testing::Values(
        MergeCase{"MoneyLinesAreSummedIntoOneCredit",
                  {},
                  {Line("m1", "1", 100), Line("m2", "1", 50)},
                  "money=1150 bag=1 items=[u-ore:7001x5 u-sword:2001x1] guild=none dkp=none skins=[] quests=[1:150]"},
        MergeCase{"TwoEquipmentLinesGiveTwoNewEntries",
                  {},
                  {Line("e1", "2001"), Line("e2", "2001")},
                  "money=1000 bag=3 items=[u-ore:7001x5 u-sword:2001x1 e1:2001x1* e2:2001x1*] guild=none dkp=none "
                  "skins=[] quests=[]"},
        MergeCase{"StackableLinesMergeIntoTheOwnedEntry",
                  {},
                  {Line("o1", "7001", 2), Line("o2", "7001", 3)},
                  "money=1000 bag=1 items=[u-ore:7001x10 u-sword:2001x1] guild=none dkp=none skins=[] quests=[]"},
        MergeCase{"AnUnownedStackableBecomesAnEntryOfItsOwn",
                  {},
                  {Line("c1", "7003", 4), Line("d1", "7002", 6)},
                  "money=1000 bag=2 items=[u-ore:7001x5 u-sword:2001x1 c1:7003x4 d1:7002x6] guild=none dkp=none "
                  "skins=[] quests=[]"},
        MergeCase{"GuildPointsWithoutAGuildBecomeAnInventoryEntry",
                  {},
                  {Line("g1", "21", 30)},
                  "money=1000 bag=1 items=[u-ore:7001x5 u-sword:2001x1 g1:21x30] guild=none dkp=none skins=[] "
                  "quests=[]"},
        MergeCase{"GuildPointsGoToTheGuild",
                  [](Game::AccountData& data) {
                      // The guild starts at 5 and the line brings 30, so 35 is expected and no
                      // entry g1 appears in the inventory.
                      data.Guild = std::make_shared<Game::GuildData>();
                      data.Guild->Point = 5;
                  },
                  {Line("g1", "21", 30)},
                  "money=1000 bag=1 items=[u-ore:7001x5 u-sword:2001x1] guild=35 dkp=none skins=[] quests=[]"},
        MergeCase{"StarPointsGoToTheStarRecord",
                  [](Game::AccountData& data) {
                      // Here 2 + 8 gives 10; without this record the same line is stored as an
                      // inventory entry, as the next case shows.
                      data.StarInfo = std::make_shared<Game::StarInfo>();
                      data.StarInfo->DKP = 2;
                  },
                  {Line("s1", "201", 8)},
                  "money=1000 bag=1 items=[u-ore:7001x5 u-sword:2001x1] guild=none dkp=10 skins=[] quests=[]"},
        MergeCase{"StarPointsWithoutAStarRecordBecomeAnInventoryEntry",
                  {},
                  {Line("s1", "201", 8)},
                  "money=1000 bag=1 items=[u-ore:7001x5 u-sword:2001x1 s1:201x8] guild=none dkp=none skins=[] "
                  "quests=[]"},
        MergeCase{"ASkinOfAnUnownedRoleChangesNothing",
                  {},
                  {Line("k1", "1202")},
                  "money=1000 bag=1 items=[u-ore:7001x5 u-sword:2001x1] guild=none dkp=none skins=[] quests=[]"},
        MergeCase{"ASkinOfAnOwnedRoleIsAddedOnce",
                  {},
                  {Line("k1", "1201"), Line("k2", "1201")},
                  "money=1000 bag=1 items=[u-ore:7001x5 u-sword:2001x1] guild=none dkp=none skins=[501] quests=[]"},
        MergeCase{"ALineOfAnUnknownItemIsSkipped",
                  {},
                  {Line("x1", "999999", 3), Line("m1", "1", 10)},
                  "money=1010 bag=1 items=[u-ore:7001x5 u-sword:2001x1] guild=none dkp=none skins=[] quests=[1:10]"},
        MergeCase{"AnUnstackableLineOfAnOwnedUniqueIdReplacesTheOwnedEntry",
                  {},
                  {Line("u-sword", "2001")},
                  "money=1000 bag=2 items=[u-ore:7001x5 u-sword:2001x1*] guild=none dkp=none skins=[] quests=[]"}),
    [](const ::testing::TestParamInfo<MergeCase>& param) { return std::string(param.param.name); });

// Both 7003 lines end in one entry: the first creates it with 2 and the second raises it to 5. The
// received ore must still say 2, otherwise the reply's record and the inventory would share one
// object.
TEST_F(RewardMergeTest, TheMergedLinesAreCopiesAndTheReceivedLinesKeepOnlyTheirNewMark) {
    auto first = Line("e1", "2001");
    first->IsNew = true;
    auto ore = Line("o1", "7003", 2);
    ore->IsNew = true;
    Items().ProcessCreateItemResult({first, ore, Line("o2", "7003", 3)}, "");
    const auto stored = Items().GetItemByUID("e1");
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, first); // a deep copy is stored, not the reply's record
    EXPECT_TRUE(first->IsNew);
    EXPECT_FALSE(ore->IsNew); // cleared on the received line; materials are not marked new
    EXPECT_EQ(ore->Count, 2); // the sum went to the copy
    EXPECT_EQ(Items().GetItemCount("7003"), 5);
}

// With a recover record for item 10 its lines add to that count: 40 + 15 + 5 = 60. The map holds
// the same shared object as the local variable, so the sum can be read through it.
TEST_F(RewardMergeTest, BattlePointsGoToTheRecoverRecord) {
    auto record = std::make_shared<Game::RecoverItemData>();
    record->Count = 40;
    Items().RecoverItemMap_byID["10"] = record;
    Items().ProcessCreateItemResult({Line("b1", "10", 15), Line("b2", "10", 5)}, "");
    EXPECT_EQ(record->Count, 60);
    EXPECT_EQ(Items().GetItemByID("10"), nullptr);
}

} // namespace
