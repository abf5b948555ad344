/*
 * Loads the built-in tables with the fight tables registered as well, then follows the references
 * from characters to skills, triggers, statuses and bonus skills and on to the tip texts. A second
 * test uses the same rows for a real damage calculation and a battle buff, so the data is shown to
 * work and not just to be present.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "account/AccountTableRegistration.h"
#include "character/CharacterTableRegistration.h"
#include "character/FightTableRegistration.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/BattleBuff.h"
#include "character/data/BattleBuffStaticData.h"
#include "character/data/BonusSkillStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/DamageInfo.h"
#include "combat/FightCalculator.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusStaticData.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "content/StaticDataHelper.h"
#include "core/MathHelper.h"
#include "engine/base/Random.h"
#include "items/ItemTableRegistration.h"

namespace {

using namespace Game;

// The built-in fight tables load through the registry and name each other's rows.
class DemoFightTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(ItemTableRegistration::RegisterParseEntries());
        ASSERT_TRUE(AccountTableRegistration::RegisterParseEntries());
        ASSERT_TRUE(CharacterTableRegistration::RegisterParseEntries());
        // The fight entries join the registry before the load below for the same reason as the
        // others: the load reads what is registered.
        ASSERT_TRUE(FightTableRegistration::RegisterParseEntries());
        const char* root = std::getenv("GC_RESOURCES");
        ASSERT_GT(StaticDataHelper::InitInServer(std::string(root ? root : "resources")), 20);
    }
};

TEST_F(DemoFightTables, TheTwoRolesAndTheMonsterHaveTheirSkillsTriggersAndStatuses) {
    for (const char* id : {"1001", "1002", "M001"}) {
        const auto character = CharacterStaticData::GetStaticData(id);
        ASSERT_NE(character, nullptr) << id;
        // Normal skills are listed as genres and resolved to the first skill of that genre, while
        // the other list below holds skill IDs. Empty genres are skipped, since a trailing dash in
        // the cell produces one.
        for (const auto& genre : character->NormalSkillList()) {
            if (!genre.empty()) {
                EXPECT_NE(SkillStaticData::GetFirstStaticDataByGenre(genre), nullptr) << genre;
            }
        }
        for (const auto& skillId : character->SkillList()) {
            const auto skill = SkillStaticData::GetStaticData(skillId);
            ASSERT_NE(skill, nullptr) << skillId;
            for (const auto& status : skill->StatusList())
                EXPECT_NE(StatusStaticData::GetStaticData(status), nullptr);
        }
    }
    for (const char* trigger : {"SK1001_A", "SK1002_A", "M_SK1"}) {
        const auto row = SkillTriggerStaticData::GetStaticData(trigger, 0);
        ASSERT_NE(row, nullptr) << trigger;
        EXPECT_NE(row->SkillStaticData(), nullptr) << trigger;
    }
    for (const char* bonus : {"BS_BURN_ON_HIT", "BS_GUARD_ON_CRITICAL", "BS_ALL_IMMUNE"}) {
        const auto row = BonusSkillStaticData::GetStaticData(bonus);
        ASSERT_NE(row, nullptr) << bonus;
        EXPECT_GE(row->TriggerCDTime, BonusSkillStaticData::MinCDTime);
        for (const auto& status : row->StatusList())
            EXPECT_NE(StatusStaticData::GetStaticData(status), nullptr);
        // A tip equal to its own key would mean that no text was found; the two checks on
        // attribute names below work the same way.
        EXPECT_NE(row->Tip(), row->BSkillTips) << "the tip has a text";
    }
    EXPECT_NE(LocalizationText::Get("UI_Attribute_ATTACK"), "UI_Attribute_ATTACK");
    EXPECT_NE(LocalizationText::Get("UI_Attribute_Short_MASTER_ALL"), "UI_Attribute_Short_MASTER_ALL");
    EXPECT_GT(PublicVariableStaticData::MaxPowerValue(), 0.0f);
}

TEST_F(DemoFightTables, ARoleHitsTheMonsterAndTheBattleBuffRollsABonus) {
    // Seeding the shared generator makes the hit draw the same numbers on each run, whatever ran
    // before.
    MathHelper::Generator().Seed(3);
    CharacterData hero;
    hero.Init("1001");
    hero.LV = 10;
    // Health is reset after the level is set, so that it is worked out for level 10.
    hero.ResetHP();
    CharacterData slime;
    slime.Init("M001");
    slime.ResetHP();
    FightCalculatorExtraInfo extra;
    // The struck fighter comes first and the attacker second; swapping them would turn the blow
    // around.
    const auto hit = FightCalculator::CalculatMissileDamageInfo(
        slime, hero, *SkillTriggerStaticData::GetStaticData("SK1001_A", 0), extra);
    EXPECT_GT(hit->Damage, 1);
    EXPECT_LE(hit->Damage, slime.MaxHP()) << "the skill's cap is one maximum";

    BattleBuff buff;
    // The buff draws from a generator of its own, so its roll does not depend on how many numbers
    // the hit used.
    eng::Random fresh(4);
    buff.RandomBuff(fresh);
    EXPECT_TRUE(buff.UseBuff());
}

} // namespace
