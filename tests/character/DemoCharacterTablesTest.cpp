/*
 * Loads the built-in resource tables once for the whole suite and checks that the names in one
 * table lead to rows in another: characters to attributes and drops, players to classes, level
 * groups and fates. The tests share those loaded tables and read them without reloading, so they
 * do not depend on each other's order. A last test runs a role through experience gain on the same
 * data.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "account/AccountTableRegistration.h"
#include "account/data/AccountData.h"
#include "character/CharacterTableRegistration.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterEvent.h"
#include "character/data/CharacterFateStaticData.h"
#include "character/data/CharacterLevelRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/DataTable.h"
#include "content/PublicVariableStaticData.h"
#include "content/StaticDataHelper.h"
#include "equipment/EquipmentTableRegistration.h"
#include "equipment/data/EquipsetStaticData.h"
#include "items/ItemTableRegistration.h"
#include "items/data/DropMainStaticData.h"
#include "roles/data/FashionStaticData.h"
#include "runes/RunesTableRegistration.h"
#include "runes/data/RuneSetStaticData.h"

namespace {

using namespace Game;

// The built-in tables load through the registry and are consistent with each other.
class DemoCharacterTables : public ::testing::Test {
protected:
    // The parse entries are registered before the load, since the load goes through the registry
    // and can fill just the tables it knows by then.
    static void SetUpTestSuite() {
        ASSERT_TRUE(ItemTableRegistration::RegisterParseEntries());
        ASSERT_TRUE(AccountTableRegistration::RegisterParseEntries());
        ASSERT_TRUE(CharacterTableRegistration::RegisterParseEntries());
        ASSERT_TRUE(EquipmentTableRegistration::RegisterParseEntries());
        ASSERT_TRUE(RunesTableRegistration::RegisterParseEntries());
        // The variable may be unset, and a string must not be built from a null pointer, hence the
        // fallback to a folder relative to the working directory.
        const char* root = std::getenv("GC_RESOURCES");
        ASSERT_GT(StaticDataHelper::InitInServer(std::string(root ? root : "resources")), 20);
    }
};

TEST_F(DemoCharacterTables, PlayersMonstersAndABossNameRowsOfTheOtherTables) {
    // 1001 to 1003, the collect-style 1004 and 1006 behind a feature switch.
    EXPECT_EQ(CharacterStaticData::GetAllPlayer().size(), 5u);
    EXPECT_FALSE(CharacterStaticData::GetIDList(CharacterStaticData::CharacterType::Monster).empty());
    EXPECT_FALSE(CharacterStaticData::GetIDList(CharacterStaticData::CharacterType::Boss).empty());
    for (const auto& id : CharacterStaticData::StartList()) {
        ASSERT_NE(CharacterStaticData::GetStaticData(id), nullptr) << id;
        EXPECT_TRUE(CharacterStaticData::GetStaticData(id)->IsPlayer()) << id;
    }
    for (const auto& row : CharacterStaticData::StaticDataList()) {
        EXPECT_TRUE(AttributeStaticData::StaticDataMap().count(row->ATTRIBUTE_ID)) << row->ID;
        // The drop list keeps empty entries, for instance from a doubled dash, and those name no
        // drop, so they are passed over before the lookup.
        for (const auto& drop : row->DropList()) {
            if (!drop.empty()) {
                EXPECT_NE(DropMainStaticData::GetStaticData(drop), nullptr) << row->ID;
            }
        }
    }
}

TEST_F(DemoCharacterTables, EveryPlayerGrowsAlongAGaplessLevelGroupFromOneToEighty) {
    for (const auto& player : CharacterStaticData::GetAllPlayer()) {
        const auto cls = CharacterClassRefrenceStaticData::GetDefaultClassData(player->ID);
        ASSERT_NE(cls, nullptr) << player->ID;
        const auto levels = CharacterLevelRefrenceStaticData::GetStaticDataList(cls->LevelGroup);
        // Eighty rows together with the check that row i has level i + 1 rule out gaps and
        // repeats: the first must be 1 and the last 80.
        ASSERT_EQ(levels.size(), 80u);
        for (std::size_t i = 0; i < levels.size(); ++i)
            EXPECT_EQ(levels[i]->Level, static_cast<int>(i) + 1);
        // A sum of passives silently leaves out names it cannot find, so a misspelt one would show
        // up nowhere but here.
        for (const auto& id : DataTable::SplitList(cls->PassiveAttribute))
            EXPECT_TRUE(AttributeStaticData::StaticDataMap().count(id)) << id;
    }
    for (const char* role : {"1001", "1002"}) {
        const auto* fates = CharacterFateStaticData::GetFateListByRole(role);
        ASSERT_NE(fates, nullptr);
        for (const auto& fate : *fates)
            EXPECT_NE(CharacterStaticData::GetStaticData(fate->PartnerID), nullptr);
    }
    EXPECT_NE(CharacterEvent::GetStaticData("3"), nullptr);
    EXPECT_EQ(FashionStaticData::GetStaticData("501")->Role, "1001");
    EXPECT_NE(EquipsetStaticData::GetStaticData("SET_1"), nullptr);
    EXPECT_EQ(RuneSetStaticData::GetAllSetIDs().size(), 2u);
    EXPECT_FLOAT_EQ(PublicVariableStaticData::ViceEquipSpecial(), 0.8f);
    EXPECT_FLOAT_EQ(PublicVariableStaticData::ViceEquipUnSpecial(), 0.5f);
}

TEST_F(DemoCharacterTables, AStartRoleLevelsUpAndGainsFightValue) {
    AccountData account;
    RoleData role(CharacterStaticData::GetStaticData("1001"));
    // Skin 501 is the fashion row that belongs to role 1001.
    role.SkinIDs = {"1", "501"};
    const float atLevelOne = role.FightValue(&account, true);
    EXPECT_GT(atLevelOne, 0.0f);
    // One summand for each level left behind: three steps take the role from 1 to exactly 4. The
    // fight value had to be taken earlier, because this call changes the role itself.
    role.AddExp(100 + 200 + 300, nullptr);
    EXPECT_EQ(role.Level, 4);
    EXPECT_GT(role.FightValue(&account, true), atLevelOne);
}

} // namespace
