/*
 * Checks how a role's attributes, fight value, team bonuses, level limits and experience follow
 * from the static tables and from the account's items, skills and roles. The fixture loads a small
 * set of CSV tables before each of its tests, and its helpers build a role or append a worn item
 * to the fixture's account. The attribute tests then call ResetAttribute, or FightValue with true,
 * before reading the summed row from the role's Attr. The expected numbers are worked out from the
 * table text, so changing a cell means reworking the sums that use it. The last two tests need no
 * tables and work on plain role records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/LevelEventStaticData.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeGroupStaticData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterFateStaticData.h"
#include "character/data/CharacterLevelRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "combat/data/SkillDataList.h"
#include "content/PublicVariableStaticData.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/data/EquipsetStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "progression/data/SceneStaticData.h"
#include "roles/data/DateExpStaticData.h"
#include "roles/data/FashionStaticData.h"
#include "roles/data/RoleDateStaticData.h"
#include "roles/data/SkillUpgradeStaticData.h"
#include "roles/data/TeamAttributeInfo.h"
#include "support/client/ClientTest.h"

namespace {

using Game::RoleData;

// Role r1 (special weapon kind 7) and r2; "ghost" has a class row but no character row. Level group G runs 1 to 5
// (rate 2 at level 2); group GAP lacks level 3. Items: weapons 2001 (kind 7, exclusive to r1) and 2002 (kind 3,
// exclusive to r2), set piece 2003 of SET_1.
void LoadTables() {
    using namespace Game;
    // The two vice rates scale a weapon worn outside the main part: W's 40 attack becomes 20 at
    // 0.5 and 10 at 0.25.
    PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nViceEquipSpecial,0.5,\n"
                                             "ViceEquipUnSpecial,0.25,\nValueATK,2,\n",
                                             true);
    // The sources are spread over different columns so that a total shows which of them counted.
    // In DEFENSE, 7 can only be S2 and 4 is half of EX; a MAX_HP gain of 40 is S4, and a CRT_Value
    // of 3 is S6.
    AttributeStaticData::InitStaticData("ID,ATTACK,DEFENSE,MAX_HP,CRT_Value\n"
                                        "ATTR_C,100,0,1000,0\nATTR_P,10,0,0,0\nW,40,0,0,0\nEX,0,8,0,0\n"
                                        "S2,0,7,0,0\nS4,0,0,40,0\nS6,0,0,0,3\nFATE,3,0,0,0\n",
                                        true);
    // The amounts 1, 2 and 4 give a different sum for each combination of r1's skins, and the 100
    // of SKIN_X would stand out at once if another role's skin were added.
    AttributeGroupStaticData::InitStaticData("GroupID,AttributeName,AddupValue\nSKIN_A,ATTACK,1\nSKIN_B,ATTACK,2\n"
                                             "SKIN_C,ATTACK,4\nSKIN_X,ATTACK,100\n",
                                             true);
    CharacterStaticData::InitStaticData("ID,TYPE,SpecialWeapon,ATTRIBUTE_ID,InitialClass,CollectSkill\n"
                                        "r1,3,7,ATTR_C,0,C1\nr2,3,3,ATTR_C,1,\nr3,3,7,ATTR_C,0,\n",
                                        true);
    // The LevelGroup here links a role to its level rows, so r3 climbs the group with the gap
    // while r1 climbs G. ATTR_P is the passive row that the level rate multiplies: 10 attack
    // becomes 20 at level 2 of G.
    CharacterClassRefrenceStaticData::InitStaticData("ID,Class,LevelGroup,PassiveAttribute,Tags,Attributes\n"
                                                     "r1,0,G,ATTR_P,Fire,T_CLASS\nr1,1,G,ATTR_P,,\n"
                                                     "r2,1,G,ATTR_P,,\nr3,0,GAP,ATTR_P,,\nghost,0,G,ATTR_P,,\n",
                                                     true);
    // Exp is a running total, not the cost of one level: in G a role leaves level 1 at 100 and
    // level 2 at 300, counted from zero.
    CharacterLevelRefrenceStaticData::InitStaticData("Group,Level,Exp,LevelRate\nG,1,100,1\nG,2,300,2\nG,3,600,3\n"
                                                     "G,4,1000,4\nG,5,1500,5\nGAP,1,100,1\nGAP,2,300,2\n"
                                                     "GAP,4,1000,4\nGAP,5,1500,5\n",
                                                     true);
    CharacterFateStaticData::InitStaticData("ID,RoleID,PartnerID,Attribute\n1,r1,r2,FATE\n", true);
    // Value is the key into the equipment table. Both weapons point to E1 and so share the same 40
    // attack, which leaves weapon kind and exclusive role as the only causes of a different
    // result.
    ItemStaticData::InitStaticData("ID,TYPE,EQUIP_PART,WeaponType,STACK_LIMIT,Value\n2001,2,1,7,1,E1\n"
                                   "2002,2,1,3,1,E1\n2003,2,2,0,1,E_SET\n3001,10,0,0,1,R1\n",
                                   true);
    EquipStaticData::InitStaticData("ID,BaseAttribute,SetID,TeamAttribute,Tags\nE1,W,,T_WEAPON,Sword\nE_SET,,SET_1,,\n",
                                    true);
    EquipClassStaticData::InitStaticData("ID,ExclusiveRole,ExclusiveAttr,ExclusiveRate\n2001,r1,EX,0.5\n"
                                         "2002,r2,EX,0.5\n",
                                         true);
    EquipsetStaticData::InitStaticData("SetID,SetAttrID_2,SetAttrID_4,SetAttrID_6\nSET_1,S2,S4,S6\n", true);
    FashionStaticData::InitStaticData("ID,Role,AttributeGroup\n11,r1,SKIN_A\n12,r1,SKIN_B\n13,r1,SKIN_C\n"
                                      "14,r2,SKIN_X\n",
                                      true);
    SkillUpgradeStaticData::InitStaticData("Genre,SkillLevel,SkillValue\nSKA,1,10\nSKA,2,30\nSKB,1,5\n", true);
    RoleDateStaticData::InitStaticData("ID,DateGroup\n1,D\n", true);
    // Unlike the role levels, Exp here is the cost of a single level and is used up on climbing.
    // The 0 at level 3 marks the end of the curve.
    DateExpStaticData::InitStaticData("Group,Level,Exp\nD,1,100\nD,2,200\nD,3,0\n", true);
}

// GoogleTest builds a new fixture object for each test, so the account starts without items,
// skills or roles every time.
class RoleAttributes : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    void SetUp() override { LoadTables(); }

    // The default level is 2 because its rate of 2 makes scaled passives visible; at level 1 the
    // rate of 1 would hide a missing multiplication. The role is not entered in account.RoleMap,
    // so a test that needs it there must add it.
    static std::shared_ptr<RoleData> Role(const std::string& id, int level = 2) {
        auto role = std::make_shared<RoleData>();
        role->StaticID = id;
        role->Level = level;
        return role;
    }
    // Puts an item in the account as worn by the given role in the given part; "20" is the main
    // part and the others used here are vice parts. The item id must have a loaded row, since its
    // Value is read without a null check. The _id is taken from the current item count, so ids
    // stay unique as long as items are only appended.
    std::shared_ptr<Game::ItemData> Equip(const std::string& itemId, const std::string& role, const std::string& part) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = "u" + std::to_string(account.Items.size());
        item->ChangeStaticID(itemId);
        item->EquipData = std::make_shared<Game::EquipData>();
        item->EquipData->ItemID = itemId;
        item->EquipData->EquipID = Game::ItemStaticData::GetStaticData(itemId)->Value;
        item->EquipRoleID = role;
        item->EquipPart = part;
        account.Items.push_back(item);
        return item;
    }
    // Gives the set as last computed, so call it again after each ResetAttribute instead of
    // keeping the reference.
    const Game::AttributeStaticData& Sum(const RoleData& role) const { return *role.Attr->AttributeStaticData(); }

    Game::AccountData account;
};

// Only the class passive is multiplied by the level rate; the character row's 100 attack goes in
// as it is. If r2's weapon were counted, the attack would be 160 instead of 120.
TEST_F(RoleAttributes, ABareRoleHasItsCharacterRowAndClassPassivesAtTheLevelRate) {
    auto role = Role("r1");
    Equip("2001", "r2", "20"); // another role's weapon
    role->ResetAttribute(account);
    EXPECT_EQ(Sum(*role).ATTACK, 100 + 10 * 2);
    EXPECT_EQ(Sum(*role).MAX_HP, 1000);
    EXPECT_EQ(Sum(*role).DEFENSE, 0);
    EXPECT_EQ(role->SkillFightValue, 0);
    EXPECT_FLOAT_EQ(role->FightValue(&account, false), static_cast<float>(role->Attr->FightValue()));
}

// One weapon in one part, with the total attack and defence expected for r1 at level 2, whose
// attack without a weapon is 120.
struct WeaponCase {
    const char* item;
    const char* part;
    int attack;
    int defense;
};

class RoleWeapon : public RoleAttributes, public ::testing::WithParamInterface<WeaponCase> {};

TEST_P(RoleWeapon, CountsAtRateOneInTheMainPartAndAtAViceRateElsewhere) {
    const auto& c = GetParam();
    auto role = Role("r1");
    Equip(c.item, "r1", c.part);
    role->ResetAttribute(account);
    EXPECT_EQ(Sum(*role).ATTACK, c.attack);
    EXPECT_EQ(Sum(*role).DEFENSE, c.defense) << "the exclusive bonus applies only to its own role";
}

// The exclusive bonus is 8 * 0.5 = 4 defence in both parts, so the vice rate cuts the weapon's
// base attack but not this bonus. Weapon 2002 in the main part still gives its full 40 attack
// although its kind differs from r1's special kind.
INSTANTIATE_TEST_SUITE_P(Parts, RoleWeapon,
                         ::testing::Values(WeaponCase{"2001", "20", 120 + 40, 4},   // main, exclusive to r1
                                           WeaponCase{"2001", "1", 120 + 20, 4},    // vice, special kind
                                           WeaponCase{"2002", "1", 120 + 10, 0},    // vice, other kind
                                           WeaponCase{"2002", "20", 120 + 40, 0})); // main, exclusive to r2

// Set rows add up as their thresholds of 2, 4 and 6 pieces are reached: six pieces keep the 7
// defence of S2 and gain S4 and S6. E_SET has no base attribute, so the pieces themselves add
// nothing. Copies of the same item count as separate pieces.
TEST_F(RoleAttributes, ThreeSetPiecesGiveTheTwoPieceRowAndSixGiveAllThree) {
    auto role = Role("r1");
    for (const char* part : {"1", "2", "3"})
        Equip("2003", "r1", part);
    role->ResetAttribute(account);
    EXPECT_EQ(Sum(*role).DEFENSE, 7);
    EXPECT_EQ(Sum(*role).MAX_HP, 1000);
    EXPECT_EQ(Sum(*role).CRT_Value, 0);

    for (const char* part : {"4", "5", "6"})
        Equip("2003", "r1", part);
    role->ResetAttribute(account);
    EXPECT_EQ(Sum(*role).DEFENSE, 7);
    EXPECT_EQ(Sum(*role).MAX_HP, 1000 + 40);
    EXPECT_EQ(Sum(*role).CRT_Value, 3);
    EXPECT_EQ(RoleData::EquipSetAttritbuteStaticList(account.Items).size(), 3u);
}

// The sum is 120 + 1 + 2 + 4 = 127. Adding only the worn skin 11 would give 121, and ids that
// belong to another role or have no row are passed over.
TEST_F(RoleAttributes, EveryOwnedSkinOfTheRoleCountsWhicheverIsWorn) {
    auto role = Role("r1");
    role->SkinID = "11";
    role->SkinIDs = {"11", "12", "13", "14", "99"}; // 14 is another role's skin, 99 has no row
    role->ResetAttribute(account);
    EXPECT_EQ(Sum(*role).ATTACK, 120 + 1 + 2 + 4);
}

// Fate 42 and genre NOROW have no rows and add nothing. The skills give 30 for SKA at level 2 plus
// 5 for SKB at level 1, which goes into the fight value but not into the attribute set.
TEST_F(RoleAttributes, FatesAndUsedSkillsAddToTheSetAndTheFightValue) {
    auto role = Role("r1");
    role->FateIDs = {1, 42};
    account.Skills = std::make_shared<Game::SkillDataList>();
    for (auto [genre, level] : {std::pair<const char*, int>{"SKA", 2}, {"SKB", 1}, {"NOROW", 1}})
        account.Skills->SkillMap["r1"].push_back(std::make_shared<Game::SkillData>(Game::SkillData{genre, level}));
    // Passing true recomputes the attributes first, which is why no ResetAttribute call is needed
    // before the sums below. The result is also stored in FV.
    const float fv = role->FightValue(&account, true);
    EXPECT_EQ(Sum(*role).ATTACK, 120 + 3);
    EXPECT_EQ(role->SkillFightValue, 35);
    EXPECT_FLOAT_EQ(fv, static_cast<float>(role->Attr->FightValue() + 35));
    EXPECT_FLOAT_EQ(role->FV, fv);
    EXPECT_EQ(role->Attack(&account, false), role->Attr->ATTACK());
}

// Without a character row the recompute cannot tell which items are the role's, nor its weapon kind or type:
// those contributions are skipped (and logged) instead of reading a missing row.
TEST_F(RoleAttributes, ARoleWithoutACharacterRowSkipsWhatNeedsTheRow) {
    // The fate row names r1 as its role, yet it counts here, because the ids in FateIDs decide
    // which fates apply.
    auto role = Role("ghost");
    role->FateIDs = {1};
    Equip("2001", "ghost", "20");
    role->ResetAttribute(account);
    EXPECT_EQ(Sum(*role).ATTACK, 10 * 2 + 3) << "class passives and fates still count";
    EXPECT_EQ(Sum(*role).DEFENSE, 0);
    EXPECT_EQ(role->Name(), "");
    EXPECT_FALSE(role->IsNeedTeach());
}

// The order of the entries is checked too: class, then scene, then equipment. Role r2 is left at
// the default class, for which it has no class row, so only the scene entry remains.
TEST_F(RoleAttributes, TeamBonusesComeFromTheClassTheSceneAndTheEquipment) {
    auto scene = std::make_shared<Game::SceneStaticData>();
    scene->ActivityATK2 = "T_SCENE";
    scene->ActivityATK2Tag = "Boss";
    std::vector<std::shared_ptr<Game::TeamAttributeInfo>> list;
    Role("r2")->GetRoleTeamAttribute(account, list, scene.get());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->AttributeID, "T_SCENE");
    EXPECT_EQ(list[0]->Tags, "Boss");

    account.RoleMap["r1"] = Role("r1");
    Equip("2001", "r1", "20");
    list.clear();
    Role("r1")->GetRoleTeamAttribute(account, list, scene.get());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->AttributeID, "T_CLASS");
    EXPECT_EQ(list[0]->Tags, "Fire");
    EXPECT_EQ(list[1]->AttributeID, "T_SCENE");
    EXPECT_EQ(list[2]->AttributeID, "T_WEAPON");
    EXPECT_EQ(list[2]->Tags, "Sword");
}

// The role is not in account.RoleMap here, and only the scene's entry reaches the battle data,
// without r1's T_CLASS. Leaving out the list gives battle data with no team bonuses.
TEST_F(RoleAttributes, BattleDataCarriesTheRoleAndTheSharedTeamBonuses) {
    std::vector<std::shared_ptr<Game::TeamAttributeInfo>> list;
    auto scene = std::make_shared<Game::SceneStaticData>();
    scene->WeaponATK = "T_SCENE";
    auto role = Role("r1");
    role->GetRoleTeamAttribute(account, list, scene.get());
    const auto data = role->CreateCharacterData(account, list);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->StaticID, "r1");
    ASSERT_EQ(data->TeamAttributeList.size(), 1u);
    EXPECT_EQ(data->TeamAttributeList[0]->AttributeID, "T_SCENE");
    EXPECT_TRUE(role->CreateCharacterData(account)->TeamAttributeList.empty());
}

// The maximum level is the lower of the account limit and the last level of the group: 3 against 5
// gives 3, and 60 against 5 gives 5. An id without any rows counts as being at its maximum class
// and level, so nothing tries to raise it. A role built from a character row starts at that row's
// InitialClass.
TEST_F(RoleAttributes, LevelAndClassLimitsReadTheClassRowAndTheAccountLimit) {
    Game::LevelEventStaticData accountLevel;
    accountLevel.RoleLvRestric = 3;
    auto role = Role("r1", 3);
    EXPECT_EQ(role->MaxLevel(&accountLevel), 3);
    EXPECT_TRUE(role->IsMaxLevel(&accountLevel));
    accountLevel.RoleLvRestric = 60;
    EXPECT_EQ(role->MaxLevel(&accountLevel), 5) << "the level group ends at 5";
    EXPECT_FALSE(role->IsMaxClass());
    EXPECT_TRUE(Role("nobody")->IsMaxClass());
    EXPECT_TRUE(Role("nobody")->IsMaxLevel(&accountLevel));
    EXPECT_TRUE(Role("r1")->IsNeedTeach());
    const RoleData fromRow(Game::CharacterStaticData::GetStaticData("r2"));
    EXPECT_EQ(fromRow.StaticID, "r2");
    EXPECT_EQ(fromRow.Class, 1);
}

// Exp is never spent on a level: 99 + 1 + 100000 stays 100100. That total is past the 1000 needed
// to leave level 4, so the account limit alone holds the role at 3.
TEST_F(RoleAttributes, AddExpStopsAtTheAccountLimitKeepingTheSurplus) {
    Game::LevelEventStaticData accountLevel;
    accountLevel.RoleLvRestric = 3;
    auto role = Role("r1", 1);
    role->AddExp(99, &accountLevel);
    EXPECT_EQ(role->Level, 1);
    role->AddExp(1, &accountLevel);
    EXPECT_EQ(role->Level, 2) << "the level row's Exp is the total at which the role leaves it";
    role->AddExp(100000, &accountLevel);
    EXPECT_EQ(role->Level, 3);
    EXPECT_EQ(role->Exp, 100100);
}

// The total of 5000 passes the 100 and 300 of the first two levels, but level 3 has no row, so the
// climb ends at 2 instead of jumping to 4. The role therefore keeps a level whose row can be
// looked up, and its whole experience.
TEST_F(RoleAttributes, AddExpStopsAtAGapInTheLevelGroup) {
    Game::LevelEventStaticData accountLevel;
    accountLevel.RoleLvRestric = 60;
    auto role = Role("r3", 1);
    role->AddExp(5000, &accountLevel);
    EXPECT_EQ(role->Level, 2);
    EXPECT_EQ(role->Exp, 5000);
    ASSERT_NE(role->CharacterLevelRefrenceStaticData(), nullptr);
    EXPECT_EQ(role->CharacterLevelRefrenceStaticData()->Level, 2);
}

// The first 150 pays 100 for level 1 and leaves 50. The next 1000 makes 1050, pays 200 to reach
// the top level, and the remaining 850 is dropped.
TEST_F(RoleAttributes, AddDateExpClimbsTheCurveAndEmptiesAtTheTopLevel) {
    const auto rows = Game::DateExpStaticData::GetStaticDataList("D");
    auto role = Role("1");
    role->AddDateExp(150, rows);
    EXPECT_EQ(role->DateLevel, 2);
    EXPECT_EQ(role->DateExp, 50);
    role->AddDateExp(1000, rows);
    EXPECT_EQ(role->DateLevel, 3);
    EXPECT_EQ(role->DateExp, 0);

    // Only id 1 has a date row, so r1 stores the 500 but stays at level 1, even though the same
    // curve is passed in.
    auto undated = Role("r1");
    undated->AddDateExp(500, rows);
    EXPECT_EQ(undated->DateLevel, 1);
    EXPECT_EQ(undated->DateExp, 500);
}

// The best four count as 300, 100, 50 and 20, so the result is 470 / 4 = 117.5; keeping the
// fraction of 100.9 would give 117.725. With fewer than four roles the divisor is their number,
// (100 + 50) / 2 = 75, and an empty list gives 0 instead of dividing by zero.
TEST(RoleFightValue, TheAverageOfTheBestFourTruncatesEachValue) {
    std::vector<std::shared_ptr<RoleData>> roles;
    for (float fv : {100.9f, 50.0f, 300.0f, 10.0f, 20.0f}) {
        roles.push_back(std::make_shared<RoleData>());
        roles.back()->FV = fv;
    }
    EXPECT_FLOAT_EQ(RoleData::Get4AvgFightValue(roles), 117.5f);
    roles.resize(2);
    EXPECT_FLOAT_EQ(RoleData::Get4AvgFightValue(roles), 75.0f);
    EXPECT_FLOAT_EQ(RoleData::Get4AvgFightValue({}), 0.0f);
}

// Copy construction and assignment must both clone Attr. If the pointer were shared, setting 9
// through the copy would also change the original's 5.
TEST(RoleRecord, ACopyOwnsItsAttributeSet) {
    RoleData role;
    role.Attr->Edit([](AttributeStaticData& row) { row.ATTACK = 5; });
    RoleData copy(role);
    copy.Attr->Edit([](AttributeStaticData& row) { row.ATTACK = 9; });
    EXPECT_EQ(role.Attr->AttributeStaticData()->ATTACK, 5);
    RoleData assigned;
    assigned = role;
    EXPECT_NE(assigned.Attr, role.Attr);
    EXPECT_EQ(assigned.Attr->AttributeStaticData()->ATTACK, 5);
}

} // namespace
