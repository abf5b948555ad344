/*
 * Checks how the account builds the fighter for the character that S1_0_CharacterID names. The
 * constructor prepares the setting and the skill table, a test then supplies or omits the
 * character's row, and S1_0_CharacterData joins the two.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "core/MiscSetting.h"
#include "engine/base/Log.h"
#include "support/client/FakeSettings.h"

namespace {

using Strings = std::vector<std::string>;

class PrologueFighterTest : public account_test::AccountTest {
protected:
    PrologueFighterTest() {
        auto setting = std::make_shared<Game::MiscSetting>();
        // Both tests hang on this id: one gives it a table row, the other looks for it in the
        // logged error.
        setting->S1_0_CharacterID = "7001";
        gc_test::UseSetting<Game::MiscSetting>(setting);
        // The dash and change columns name genres: a genre is the id of the family's first row.
        Game::SkillStaticData::InitStaticData("ID,COMBO_GROUP\nDASH,7\nDASH_2,7\nSWAP,0\n", true);
    }
};

// Dashes separate list entries, so N1-N2-N3 becomes three ids. DASH and DASH_2 share combo group
// 7, and the first of them becomes ChargeSkillID.
TEST_F(PrologueFighterTest, TakesItsSkillsFromTheCharacterRowAndTheFirstSkillOfEachGenre) {
    Game::CharacterStaticData::InitStaticData(
        "ID,TYPE,NormalSkills,Skills,DashSkill,ChangeSkill\n7001,3,N1-N2-N3,S1-S2,DASH,SWAP\n", true);
    const auto fighter = account->S1_0_CharacterData();
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->NormalSkillList(), (Strings{"N1", "N2", "N3"}));
    EXPECT_EQ(fighter->SkillHotKeyList(), (Strings{"S1", "S2"}));
    EXPECT_EQ(fighter->ChargeSkillID, "DASH");
    EXPECT_EQ(fighter->ChangeSkillID, "SWAP");
}

TEST_F(PrologueFighterTest, ACharacterWithoutARowGivesAFighterWithoutSkillsAndAnError) {
    // Capturing has to start before the lookup, which is what logs the error.
    eng::log::Capture log;
    const auto fighter = account->S1_0_CharacterData();
    ASSERT_NE(fighter, nullptr);
    EXPECT_TRUE(fighter->NormalSkillList().empty());
    EXPECT_TRUE(fighter->ChargeSkillID.empty());
    EXPECT_TRUE(log.HasError("7001"));
}

} // namespace
