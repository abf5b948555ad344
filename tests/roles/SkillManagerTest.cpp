/*
 * Drives the skill upgrade rules, the skill page lists and the upgrade request against small demo
 * tables whose numbers are known. The cost tests give a local account money and items, then ask
 * two checks about the same skill: one names the first unmet condition, the other answers yes or
 * no from a material map passed to it. The list tests swap in tables of their own, and since
 * tables are static state shared between tests, their fixture loads the demo rows again on the way
 * out. The server tests send real requests, wait for the callback, and compare money, items,
 * levels and quest progress afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "combat/data/SkillData.h"
#include "combat/data/SkillDataList.h"
#include "combat/data/SkillStaticData.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "roles/SkillManager.h"
#include "roles/data/SkillUIListStaticData.h"
#include "roles/data/SkillUpgradeStaticData.h"
#include "support/client/AccountServerTest.h"
#include "support/client/DemoTables.h"

namespace {

using Game::SkillManager;
using Game::SkillUpgradeStaticData;

// The uid names this one stack, while itemId names the kind of item. Cost rows and the material
// map go by the kind, so a test can look up "4001" and recognise the stack it gave by its uid
// "ua".
std::shared_ptr<Game::ItemData> OwnedItem(const std::string& uid, const std::string& itemId, int count) {
    auto item = std::make_shared<Game::ItemData>();
    item->_id = uid;
    item->_StaticID = itemId;
    item->Count = count;
    return item;
}

// Builds a skill that belongs to no account, enough for the checks that take the skill as an
// argument. Level 0 stands for a skill not yet learned.
std::shared_ptr<Game::SkillData> Skill(const std::string& genre, int level) {
    auto skill = std::make_shared<Game::SkillData>();
    skill->Genre = genre;
    skill->Level = level;
    return skill;
}

// The demo upgrade rows: SK1001_A leads to 2 (role 5, 500 money, one 4001), 3 (role 8, 800, two 4001 and one
// 4002) and 4 (role 10, 1000, three 4001, a count of 5 without a second item); SK1001_B to 2 (role 1, 300, four of
// an item without a row, one 4002); SK1001_C starts at 1 (free) and leads on to 2.
class SkillCostTest : public gc_test::ClientTest {
protected:
    // Tables are loaded before the account is built, and each test gets a new account, so no money
    // or items carry over from an earlier one.
    SkillCostTest() {
        gc_test::LoadDemoTables();
        account = std::make_unique<Game::AccountManager>();
        account->AccountData = std::make_shared<Game::AccountData>();
    }
    // Replaces the money and the whole item list. InitItemsMap has to come last: it must see the
    // new list, or lookups by item would still answer from the previous one.
    void Hold(int money, std::vector<std::shared_ptr<Game::ItemData>> items) {
        account->AccountData->Info->Money = money;
        account->AccountData->Items = std::move(items);
        account->ItemManager->InitItemsMap();
    }
    std::unique_ptr<Game::AccountManager> account;
};

// One row of the table test. The reason is only the tail of the message key, and canUpgrade is
// kept apart from it because the two checks may disagree, as they do for an unlearned skill.
struct CostCase {
    const char* name;
    const char* genre;
    int skillLevel;
    int roleLevel;
    int money;
    int ownedA;         // units of 4001 held (0: none)
    int ownedB;         // units of 4002 held
    const char* reason; // empty: affordable
    bool canUpgrade;
};

class SkillCostTable : public SkillCostTest, public ::testing::WithParamInterface<CostCase> {};

// Runs both checks on the same state. With 499 money and no 4001 for a step that needs 500 and one
// 4001, two conditions fail at once, and the expected MoneyError shows that money is looked at
// before materials.
TEST_P(SkillCostTable, ChecksTheNextLevelInReasonOrder) {
    const CostCase& c = GetParam();
    std::vector<std::shared_ptr<Game::ItemData>> items;
    // A count of 0 adds no stack, so these cases test a material that is absent, not one present
    // with a zero count.
    if (c.ownedA > 0) items.push_back(OwnedItem("ua", "4001", c.ownedA));
    if (c.ownedB > 0) items.push_back(OwnedItem("ub", "4002", c.ownedB));
    Hold(c.money, items);
    Game::RoleData role;
    role.StaticID = "1001";
    role.Level = c.roleLevel;
    const auto skill = Skill(c.genre, c.skillLevel);
    // An empty reason must give an empty string, not the bare prefix, because an empty result is
    // how the cost check reports success.
    const std::string expected = *c.reason ? std::string("UI_Skill_ErrMsg_") + c.reason : std::string();
    EXPECT_EQ(account->SkillManager->CheckSkillUpgradeCost(role, *skill), expected);
    // CanUpgradeSkill is static and sees only what it is handed, so the manager's material map has
    // to be filled before it is passed in.
    account->SkillManager->InitMaterialItem();
    EXPECT_EQ(SkillManager::CanUpgradeSkill(&role, skill.get(), c.money, account->SkillManager->MaterialItemMap),
              c.canUpgrade);
}

// Several rows sit exactly on a limit: role level 5, 500 money and one 4001 are enough for level
// 2, so the comparisons must accept equality. MaterialShort holds the two 4001 that level 3 asks
// for but lacks the single 4002, so the second material is checked too. The lambda turns the name
// field into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Reasons, SkillCostTable,
    ::testing::Values(CostCase{"MaxLevel", "SK1001_A", 4, 99, 99999, 9, 9, "SkillMaxLevelError", false},
                      CostCase{"RoleLevelLow", "SK1001_A", 1, 4, 99999, 9, 9, "RoleLevelError", false},
                      CostCase{"MoneyBeforeMaterials", "SK1001_A", 1, 5, 499, 0, 0, "MoneyError", false},
                      CostCase{"MaterialMissing", "SK1001_A", 1, 5, 500, 0, 0, "MaterialError", false},
                      CostCase{"MaterialShort", "SK1001_A", 2, 8, 800, 2, 0, "MaterialError", false},
                      CostCase{"ExactlyEnough", "SK1001_A", 1, 5, 500, 1, 0, "", true},
                      CostCase{"CountWithoutItemIgnored", "SK1001_A", 3, 10, 1000, 3, 0, "", true},
                      CostCase{"UnknownItemIgnored", "SK1001_B", 1, 1, 300, 0, 1, "", true},
                      CostCase{"UnlearnedPassesTheCostOnly", "SK1001_C", 0, 1, 0, 0, 0, "", false}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The material set is gathered across genres. The item that SK1001_B asks for but that has no row
// of its own is left out, so just 4001 and 4002 remain.
TEST_F(SkillCostTest, MaxLevelIsTheLastRowsLevelAndOneForAnUnknownGenre) {
    EXPECT_EQ(SkillUpgradeStaticData::GetMaxLevel("SK1001_A"), 4);
    EXPECT_EQ(SkillUpgradeStaticData::GetMaxLevel("nope"), 1);
    EXPECT_EQ(SkillUpgradeStaticData::GetAllMaterialItemIDs(), (std::set<std::string>{"4001", "4002"}));
}

// Role level and money are sufficient here, so only the map can cause the refusal. A key with a
// null item counts the same as no key, and a null skill is refused as well.
TEST_F(SkillCostTest, CanUpgradeRefusesAMaterialMissingFromTheGivenMap) {
    Game::RoleData role;
    role.Level = 5;
    const auto skill = Skill("SK1001_A", 1);
    SkillManager::MaterialMap none;
    EXPECT_FALSE(SkillManager::CanUpgradeSkill(&role, skill.get(), 500, none));
    SkillManager::MaterialMap empty{{"4001", nullptr}};
    EXPECT_FALSE(SkillManager::CanUpgradeSkill(&role, skill.get(), 500, empty));
    EXPECT_FALSE(SkillManager::CanUpgradeSkill(&role, nullptr, 500, none));
}

// The first update arrives while the cache is still empty. It must first take in the owned 4001
// and then add the new 4002, giving two entries; item "1" is owned but is no material, so it stays
// out. The 4002 stack is not in the account's list, so its entry can only come from the call.
TEST_F(SkillCostTest, TheMaterialCacheKeepsOwnedMaterialsAndLaterOnes) {
    Hold(0, {OwnedItem("ua", "4001", 2), OwnedItem("uo", "1", 5)});
    const auto later = OwnedItem("ub", "4002", 1);
    account->SkillManager->UpdateMaterialItem(later); // fills the cache first
    // A reference, not a copy, so the last size check sees what the second update did to the live
    // map.
    const auto& map = account->SkillManager->MaterialItemMap;
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("4001")->UID(), "ua");
    EXPECT_EQ(map.at("4002"), later);
    account->SkillManager->UpdateMaterialItem(OwnedItem("uo2", "1", 1)); // not a material
    EXPECT_EQ(map.size(), 2u);
}

// A role type with five rows; the skill G2 is behind switch 7.
class SkillUIListTest : public SkillCostTest {
protected:
    // The base constructor has already loaded the demo tables, so these rows replace them for the
    // length of one test.
    SkillUIListTest() {
        Game::SkillStaticData::InitStaticData("ID,VersionControl\nG1,\nG2,7\nG3,\nG4,7\n", true);
        Game::SkillUIListStaticData::InitStaticData("ID,RoleType,Name,Genre\n1,3,T1,G1-G2\n2,3,T2,G2\n3,3,T3,G3-G4\n"
                                                    "4,3,T4,G2-G1\n5,3,T5,G4\n",
                                                    true);
    }
    ~SkillUIListTest() override { gc_test::LoadDemoTables(); }
    // Returns one genre list per row in table order. A row whose genres were filtered away still
    // appears, as an empty list.
    static std::vector<std::vector<std::string>> Genres(const std::string& switches) {
        std::vector<std::vector<std::string>> out;
        for (const auto& row : Game::SkillUIListStaticData::GetUIList("3", switches))
            out.push_back(row->GenreList());
        return out;
    }
};

// With switch 7 off, row 1 goes from G1-G2 to G1, row 2 becomes empty and row 3 keeps G3. Rows 4
// and 5 lie past the first three and still show G2 and G4.
TEST_F(SkillUIListTest, FiltersTheFirstThreeRowsPerCallAndKeepsTheTableWhole) {
    using Lists = std::vector<std::vector<std::string>>;
    const std::string off = gc_test::Switches({1});
    const std::string on = gc_test::Switches({1, 7});
    EXPECT_EQ(Genres(off), (Lists{{"G1"}, {}, {"G3"}, {"G2", "G1"}, {"G4"}}));
    // A later account with the switch on sees every skill: the first call changed nothing kept.
    EXPECT_EQ(Genres(on), (Lists{{"G1", "G2"}, {"G2"}, {"G3", "G4"}, {"G2", "G1"}, {"G4"}}));
    // The set matches the last genre left in each filtered row: G1, nothing, G3, G1 and G4, with
    // the repeated G1 stored once.
    EXPECT_EQ(Game::SkillUIListStaticData::GetEndGenreList("3", off), (std::set<std::string>{"G1", "G3", "G4"}));
    EXPECT_TRUE(Game::SkillUIListStaticData::GetUIList("9", on).empty());
}

TEST_F(SkillUIListTest, GenreListKeepsEmptyParts) {
    Game::SkillUIListStaticData row;
    row.Genre = "A--B-";
    EXPECT_EQ(row.GenreList(), (std::vector<std::string>{"A", "", "B", ""}));
}

// The known account holds skills of role "1005" and of "x" (SK1001_A at 1); the upgrade to 2 costs 500 money and
// one 4001.
class SkillUpgradeServerTest : public gc_test::RequestsServerTest {
protected:
    // Turns the callback into a plain return value. "unanswered" differs from the empty string
    // that means success, so a reply that never comes cannot pass for a completed upgrade.
    std::string Upgrade(const std::string& roleId, const std::string& genre) {
        auto skill = account->AccountData->Skills->GetSkillData(roleId, genre);
        bool done = false;
        std::string result = "unanswered";
        account->SkillManager->SkillUpgrade(roleId, skill, [&](const std::string& text) {
            result = text;
            done = true;
        });
        WaitFor([&] { return done; });
        return result;
    }
    // Gives -1 when the role has no such skill, which cannot be confused with a real level.
    int LevelOf(const std::string& roleId, const std::string& genre) {
        auto skill = account->AccountData->Skills->GetSkillData(roleId, genre);
        return skill ? skill->Level : -1;
    }
};

// One 4001 is given and one is needed, so the stack must disappear entirely. The second progress
// entry carries the role id as the number 1005.
TEST_F(SkillUpgradeServerTest, ANumericRoleReportsBothQuestsAndSpendsTheCost) {
    Give("4001", 1);
    const int money = Info().Money;
    ASSERT_EQ(Upgrade("1005", "SK1001_A"), "");
    EXPECT_EQ(LevelOf("1005", "SK1001_A"), 2);
    EXPECT_EQ(Info().Money, money - 500);
    // The last unit leaves the inventory, as every other spend.
    EXPECT_EQ(Items().GetItemByID("4001"), nullptr);
    EXPECT_EQ(Quests(), (Progress{{65, 1, 0}, {66, 1005, 1}}));
    const auto sent = SentTo("SkillHandler.SkillUpgrade");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["CharGenre"], "1005");
    EXPECT_EQ(sent[0]["Genre"], "SK1001_A");
    EXPECT_FALSE(sent[0].contains("Role"));
}

// "x" cannot be turned into a number, so the entry that would carry the role is left out while the
// upgrade itself still succeeds.
TEST_F(SkillUpgradeServerTest, ARoleIdThatIsNoNumberReportsOnlyTheCount) {
    Give("4001", 1);
    ASSERT_EQ(Upgrade("x", "SK1001_A"), "");
    EXPECT_EQ(Quests(), (Progress{{65, 1, 0}}));
}

// Without a 4001 the known skill fails on materials. Role "1004" and genre "SK9" fail earlier,
// each with its own message, even though Upgrade has no held skill to pass for them.
TEST_F(SkillUpgradeServerTest, ARefusalNamesItsReasonAndChangesNothing) {
    const int money = Info().Money;
    EXPECT_EQ(Upgrade("1005", "SK1001_A"), "UI_Skill_ErrMsg_MaterialError");
    EXPECT_EQ(Upgrade("1004", "SK1001_A"), "UI_Skill_ErrMsg_RoleNotFoundError");
    EXPECT_EQ(Upgrade("1005", "SK9"), "UI_Skill_ErrMsg_SkillNotFoundError");
    EXPECT_EQ(LevelOf("1005", "SK1001_A"), 1);
    EXPECT_EQ(Info().Money, money);
    EXPECT_TRUE(Quests().empty());
}

TEST_F(SkillUpgradeServerTest, QuerySkillListReplacesTheSkillsWithTheServersList) {
    Give("4001", 1);
    ASSERT_EQ(Upgrade("1005", "SK1001_A"), "");
    // The local list is emptied first, so the levels 2 and 1 read below can only come from the
    // server's reply.
    account->AccountData->Skills = std::make_shared<Game::SkillDataList>();
    bool done = false;
    account->SkillManager->QuerySkillList([&] { done = true; });
    ASSERT_TRUE(WaitFor([&] { return done; }));
    EXPECT_EQ(LevelOf("1005", "SK1001_A"), 2);
    EXPECT_EQ(LevelOf("x", "SK1001_A"), 1);
}

} // namespace
