/*
 * Checks the number that QuestManager computes for a quest from what an account holds, one group
 * of quest kinds per test. The fixture loads small static tables; a test then fills the shared
 * account through the helpers and calls Compute, which builds a one-row quest table and a record
 * and returns the computed value. The account must be filled before Compute is called, and changes
 * made between two calls show up in the second result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "character/data/RoleData.h"
#include "core/TimeHelper.h"
#include "equipment/data/EquipData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/data/PetData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "quests/QuestManager.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneData.h"
#include "social/data/FriendData.h"
#include "support/client/ClientTest.h"

namespace quest_values_test {

using Game::QuestManager;

// A small account: the items, scenes and roles a case gives it, over item rows of each family and colour, two rune
// sets and scenes of the normal, story and pet-story kinds.
class QuestValuesTest : public gc_test::ClientTest {
protected:
    // GoogleTest builds a new fixture for each test, so the account starts empty, while the static
    // tables are loaded again through static calls.
    QuestValuesTest() {
        // R0 and R9 are the odd rune rows: R0 has part 0, and R9 repeats part 4 in colour 3 where
        // R1 to R4 have colour 4.
        Game::ItemStaticData::InitStaticData("ID,TYPE,EQUIP_PART,Color\n"
                                             "E1,2,1,2\nE3,2,2,3\nE4,2,3,4\n"
                                             "P1,4,0,3\n"
                                             "F1,13,0,2\n"
                                             "R1,10,1,4\nR2,10,2,4\nR3,10,3,4\nR4,10,4,4\nR0,10,0,4\nR9,10,4,3\n",
                                             true);
        Game::RuneBasicStaticData::InitStaticData("ID,SetID\nRA,SET_A\nRB,SET_B\n", true);
        Game::SceneStaticData::InitStaticData("ID,SceneType\n1001,1\n1002,1\n1003,2\n2001,7\n", true);
    }
    // A quest row of the kind with its Value, and a record of it holding `held`.
    int Compute(int kind, int value, int held = -5) {
        // Only the kind and value vary: Compute(31, 1001) loads the row "1,31,1001,1,>=". The row
        // ID is 1 on each call, so repeated calls in a test rely on the new row taking the place
        // of the last one.
        Game::QuestStaticData::InitStaticData("ID,Type,Value,Value2,Condition\n1," + std::to_string(kind) + "," +
                                                  std::to_string(value) + ",1,>=\n",
                                              true);
        Game::QuestData quest;
        quest.StaticID = 1;
        // The default of -5 differs from the results the tests expect, so a value left uncomputed
        // cannot pass for a real 0.
        quest.Value = held;
        const int out = QuestManager::ProcessNonSaveQuestData(quest, account);
        EXPECT_EQ(quest.Value, out) << "the value is stored in the record";
        return out;
    }
    void Scene(const std::string& id, const std::string& stars) {
        auto scene = std::make_shared<Game::SceneData>();
        scene->SceneID = id;
        scene->StarString = stars;
        account.Scenes.push_back(scene);
    }
    // The returned pointer shares the object already in the account, so a caller can attach an
    // equipment, pet or rune record afterwards.
    std::shared_ptr<Game::ItemData> Item(const std::string& id) {
        auto item = std::make_shared<Game::ItemData>();
        item->_StaticID = id;
        account.Items.push_back(item);
        return item;
    }
    void Rune(const std::string& itemId, const std::string& runeId) {
        auto rune = std::make_shared<Game::RuneData>();
        rune->RuneID = runeId;
        Item(itemId)->RuneData = rune;
    }
    void Role(const std::string& id, int level, int cls) {
        auto role = std::make_shared<Game::RoleData>();
        role->StaticID = id;
        role->Level = level;
        role->Class = cls;
        // The map is keyed by id, so adding the same id again replaces the earlier role.
        account.RoleMap[id] = role;
    }

    Game::AccountData account;
};

TEST_F(QuestValuesTest, StarsCountTheFirstThreeDigitsAndAStagePassNeedsAStar) {
    Scene("1001", "101");
    Scene("1003", "111");
    Scene("2001", "000");
    EXPECT_EQ(Compute(18, 0), 2) << "\"101\" on a normal stage";
    EXPECT_EQ(Compute(19, 0), 3);
    EXPECT_EQ(Compute(20, 0), 0);
    // The sum of both stages: 2 stars from "101" and 3 from "111".
    EXPECT_EQ(Compute(42, 0), 5);
    EXPECT_EQ(Compute(24, 0), 0) << "a pet story stage at \"000\" has no star";
    EXPECT_EQ(Compute(31, 1001), 1);
    EXPECT_EQ(Compute(31, 2001), 0) << "\"000\"";
    EXPECT_EQ(Compute(31, 1002), 0) << "no record";
    // back() is scene 2001 because it was added last; a Scene call placed after it would change
    // which stage gets the star.
    account.Scenes.back()->StarString = "010";
    EXPECT_EQ(Compute(24, 0), 1);
}

TEST_F(QuestValuesTest, ARuneSetCountsInItsColourOnlyWithFourDistinctNonZeroParts) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> runes; // item, rune row
        int sets;
    } cases[] = {
        {"parts 1, 2, 3 and 4", {{"R1", "RA"}, {"R2", "RA"}, {"R3", "RA"}, {"R4", "RA"}}, 1},
        {"parts 1, 2, 3 and 3", {{"R1", "RA"}, {"R2", "RA"}, {"R3", "RA"}, {"R3", "RA"}}, 0},
        {"part 0 is no part", {{"R0", "RA"}, {"R1", "RA"}, {"R2", "RA"}, {"R3", "RA"}}, 0},
        {"another set's fourth part", {{"R1", "RA"}, {"R2", "RA"}, {"R3", "RA"}, {"R4", "RB"}}, 0},
        {"a fourth part of another colour", {{"R1", "RA"}, {"R2", "RA"}, {"R3", "RA"}, {"R9", "RA"}}, 0},
        {"a rune record without its row", {{"R1", "RA"}, {"R2", "RA"}, {"R3", "RA"}, {"R4", "RX"}}, 0},
    };
    for (const auto& c : cases) {
        // Without this, runes of earlier cases would stay in the account and could complete a set
        // in a later one.
        account.Items.clear();
        for (const auto& [item, rune] : c.runes)
            Rune(item, rune);
        // In the case with parts 1, 2, 3 and 3 this would be the missing part 4 if items without a
        // rune record were counted.
        Item("R4"); // an item of the family without a rune record
        // The value 4 is the colour asked for, which is why the colour 3 rune R9 cannot finish the
        // set.
        EXPECT_EQ(Compute(81, 4), c.sets) << c.name;
    }
}

TEST_F(QuestValuesTest, RoleKindsReadTheRoleOfTheRowsValue) {
    Role("1002", 12, 0);
    Role("1003", 30, 4);
    EXPECT_EQ(Compute(104, 1002), 1) << "class 0 is star 1";
    EXPECT_EQ(Compute(104, 1009), 0) << "a role the account does not own";
    EXPECT_EQ(Compute(103, 1003), 30);
    EXPECT_EQ(Compute(105, 1002), 1);
    // Levels 12 and 30 both count, so a level equal to the value is enough.
    EXPECT_EQ(Compute(84, 12), 2);
    EXPECT_EQ(Compute(94, 1), 1);
}

TEST_F(QuestValuesTest, ItemKindsCountTheirFamilyAndSkipItemsWithoutARow) {
    Item("E1")->EquipData = std::make_shared<Game::EquipData>();
    Item("E3")->EquipData = std::make_shared<Game::EquipData>();
    // E4 has a row but no equipment record, so the count of pieces below is 2 and not 3.
    Item("E4");
    Item("P1")->PetData = std::make_shared<Game::PetData>();
    Item("P1");
    Item("F1");
    Item("NOROW");
    // A null entry in the item list has to be passed over without being read.
    account.Items.push_back(nullptr);
    EXPECT_EQ(Compute(27, 0), 2);
    EXPECT_EQ(Compute(28, 0), Compute(27, 0)) << "both kinds count every piece";
    EXPECT_EQ(Compute(8, 0), 1) << "a pet item without its pet record is no pet";
    EXPECT_EQ(Compute(30, 0), 1);
    EXPECT_EQ(Compute(77, 3), 1);
    EXPECT_EQ(Compute(1, 0, 42), 42) << "a kind without a computation keeps its value";
}

// Gifts count on the same whole day only: a gift on this date a year ago is not today's.
TEST_F(QuestValuesTest, FriendsGiftedTodayCountByWholeDays) {
    const eng::DateTime now = Game::TimeHelper::NowTime();
    const int year = now.Year() - 1;
    // The day is capped at the length of last year's month, since 29 February may not exist there:
    // min(29, 28) gives 28. That keeps the date valid before the result is dereferenced.
    const eng::DateTime sameDateLastYear = *eng::DateTime::FromYMDHMS(
        year, now.Month(), std::min(now.Day(), eng::DateTime::DaysInMonth(year, now.Month())));
    // Two of the four gifts are from today, hence the 2 below; yesterday's and last year's must
    // not count.
    for (const eng::DateTime gift : {now, sameDateLastYear, now.AddDays(-1), now}) {
        auto friendData = std::make_shared<Game::FriendData>();
        friendData->FriendInfo = std::make_shared<Game::FriendInfo>();
        friendData->FriendInfo->LastGift = gift;
        account.Friends.push_back(friendData);
    }
    EXPECT_EQ(Compute(39, 0), 2);
    // An empty list is a case of its own: the held 9 is kept rather than set to 0.
    account.Friends.clear();
    EXPECT_EQ(Compute(39, 0, 9), 9) << "without a friend list the value stays";
}

} // namespace quest_values_test
