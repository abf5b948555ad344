/*
 * Checks how an account collects its roles, how it sums their fight values, and how the two test
 * fighters are built from the settings asset. The account tests fill small static tables first,
 * because a role counts only if its id has a character row, and its fight value is computed from
 * the attribute row that the character names. The last test loads a whole account manager on top
 * of the engine fixture and reads the fighters it leaves behind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/PublicVariableStaticData.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"

namespace {

std::shared_ptr<Game::RoleData> Role(const std::string& id, float fv = 10) {
    auto role = std::make_shared<Game::RoleData>();
    role->StaticID = id;
    role->FV = fv;
    return role;
}

class AccountRoles : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    // The two characters differ only in attack, 10 against 20, and ValueATK is the one weight
    // supplied. A recomputed fight value can therefore be ordered by attack alone.
    void SetUp() override {
        Game::CharacterStaticData::InitStaticData("ID,TYPE,ATTRIBUTE_ID\n1001,3,A\n1002,3,B\n", true);
        Game::AttributeStaticData::InitStaticData("ID,ATTACK\nA,10\nB,20\n", true);
        Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nValueATK,1,\n", true);
    }
    Game::AccountData account;
};

TEST_F(AccountRoles, RolesAreKeyedByTheirCharacterRowAndRolesWithoutOneAreSkipped) {
    // The ghost has no character row and the last entry is null; both are skipped without
    // disturbing the others. The ids come back in key order, not in the order given, so 1002 has
    // index 1.
    account.SetRoles({Role("1002"), Role("ghost"), Role("1001"), nullptr});
    EXPECT_EQ(account.RoleIDs(), (std::vector<std::string>{"1001", "1002"}));
    account.AddRole(Role(""));
    EXPECT_EQ(account.RoleMap.size(), 2u);
    EXPECT_EQ(account.GetRoleIndex("1002"), 1);
    // Reading one role's value returns the 10 it was created with; an id that is not held reads as
    // 0.
    EXPECT_FLOAT_EQ(account.GetFightValue("1002"), 10.0f);
    EXPECT_FLOAT_EQ(account.GetFightValue("ghost"), 0.0f);
}

TEST_F(AccountRoles, TheTotalFightValueRecomputesEveryRole) {
    // 999 is far above what attacks of 10 and 20 yield, so a role left out of the recomputation
    // would push the total up visibly.
    account.SetRoles({Role("1001", 999), Role("1002", 999)});
    const float total = account.GetAccountTotalFightValue();
    // The role objects are updated too, so their FV fields must add up to the returned total.
    EXPECT_FLOAT_EQ(total, account.RoleMap["1001"]->FV + account.RoleMap["1002"]->FV);
    EXPECT_LT(total, 999.0f * 2) << "the stale sent values are replaced by recomputed ones";
    EXPECT_GT(account.RoleMap["1002"]->FV, account.RoleMap["1001"]->FV);
}

// The built-in settings asset names the two start roles with their skills.
class TestPlayer : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    // The character rows must exist before LoadTestPlayer runs, as the fighters take their model
    // names from them.
    TestPlayer() {
        Game::CharacterStaticData::InitStaticData("ID,TYPE,MODEL_NAME\n1001,3,P1001\n1002,3,P1002\n", true);
    }
    // Clears the static rows so that they do not outlast this fixture.
    ~TestPlayer() override { Game::CharacterStaticData::Clear(); }
};

TEST_F(TestPlayer, TheSettingsAssetBuildsBothTestFightersWithTheirSkills) {
    Game::AccountManager account;
    account.LoadTestPlayer();
    ASSERT_NE(account.TestCharacterData1, nullptr);
    ASSERT_NE(account.TestCharacterData2, nullptr);
    EXPECT_EQ(account.TestCharacterData1->StaticID, "1001");
    EXPECT_EQ(account.TestCharacterData2->StaticID, "1002");
    EXPECT_EQ(account.TestCharacterData1->NormalSkillList(),
              (std::vector<std::string>{"SK1001_N1", "SK1001_N2", "SK1001_N3"}))
        << "blank slots are no skills";
    EXPECT_EQ(account.TestCharacterData1->_SkillHotKeyList, (std::vector<std::string>{"SK1001_A", "SK1001_B"}));
    EXPECT_EQ(account.TestCharacterData1->ChargeSkillID, "SK1001_D");
    EXPECT_EQ(account.TestCharacterData2->ChangeSkillID, "SK1002_X");
    // The row holds P1001 and the Player/ prefix is added on reading.
    EXPECT_EQ(account.TestCharacterData1->ModelName(), "Player/P1001") << "an empty model name keeps the row's";
}

} // namespace
