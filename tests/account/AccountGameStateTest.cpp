/*
 * Checks that AccountModelProgress and AccountTeamFighters answer from the account model passed to
 * them, and not from a copy of their own. The tests change the model's level, record or roles, or
 * take its data away, and compare the answers. The fixture loads five levels and the characters
 * "1001" and "1002" and starts with a blank account, so the expected numbers come from its tables.
 */
#include <gtest/gtest.h>

#include <memory>

#include "account/AccountFixture.h"
#include "account/AccountGameState.h"
#include "character/data/CharacterData.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "core/MiscSetting.h"
#include "roles/data/TeamAttributeInfo.h"
#include "support/client/FakeSettings.h"

namespace {

using TeamAttributes = Game::TeamFighters::TeamAttributes;

// The account fixture with the account model's progress and team fighters.
class AccountGameStateTest : public account_test::AccountTest {
protected:
    // Both take the model as an argument, so a test may swap or clear its data between two calls.
    Game::AccountModelProgress progress;
    Game::AccountTeamFighters fighters;
};

TEST_F(AccountGameStateTest, ALevelGainInTheAccountModelIsSeenByTheInstalledLevelSource) {
    Info()._id = "acc-1";
    ASSERT_EQ(progress.Level(*account), 1);
    // Exactly the NeedExp of the level 2 row, so the account stops at level 2, whose EnergyLimit
    // is 62.
    account->AddExp(100, "");

    EXPECT_EQ(progress.Level(*account), 2);
    EXPECT_EQ(progress.ID(*account), "acc-1");
    auto now = progress.NowLevelRow(*account);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->Level, 2);
    EXPECT_EQ(now->EnergyLimit, 62);
    auto old = progress.LevelRow(1);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->Level, 1);
    // The level table ends at 5, so 99 has no row and gives null.
    EXPECT_EQ(progress.LevelRow(99), nullptr);
}

TEST_F(AccountGameStateTest, AReplacedAccountRecordIsReadOnTheNextCall) {
    Info().Level = 4;
    ASSERT_EQ(progress.Level(*account), 4);
    // The new record is blank and so at level 1; a pointer kept from the first call would still
    // answer 4.
    account->AccountData = std::make_shared<Game::AccountData>();
    EXPECT_EQ(progress.Level(*account), 1);
    // Naming a key is enough to insert it. The count must then be 2 although neither role has any
    // data.
    account->AccountData->RoleMap["1001"];
    account->AccountData->RoleMap["1002"];
    EXPECT_EQ(progress.OwnedRoleCount(*account), 2);
}

TEST_F(AccountGameStateTest, AModelWithoutAccountDataAnswersNothing) {
    account->AccountData.reset();
    // A missing record must not look like a new account: the level is nullopt and not 1, the row
    // is null and the count is 0.
    EXPECT_EQ(progress.Level(*account), std::nullopt);
    EXPECT_EQ(progress.ID(*account), std::nullopt);
    EXPECT_EQ(progress.NowLevelRow(*account), nullptr);
    EXPECT_EQ(progress.OwnedRoleCount(*account), 0);
    // The usage report is skipped while no client object exists; it must not touch the missing record.
    progress.SendDataAnalysis(*account);
}

TEST_F(AccountGameStateTest, TheGameTimeGoesToTheAccountModel) {
    // 12.5 is exact in binary, so narrowing it to float loses nothing.
    progress.SetGameTime(*account, 12.5);
    EXPECT_FLOAT_EQ(account->GameTime, 12.5f);
}

TEST_F(AccountGameStateTest, ATeamSlotRoleWithACharacterRowBecomesAFighterCarryingTheTeamBonuses) {
    Game::RoleDataAndPetData entry;
    entry.RoleData = std::make_shared<Game::RoleData>();
    entry.RoleData->StaticID = "1001";
    entry.RoleData->Level = 7;
    // The list holds a shared pointer, so the comparison below passes only if the fighter carries
    // this same object and not an equal copy.
    const TeamAttributes bonuses{std::make_shared<Game::TeamAttributeInfo>()};

    auto fighter = fighters.CreateCharacterData(*account, entry, bonuses);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->StaticID, "1001");
    EXPECT_EQ(fighter->LV, 7);
    // The row is found because the fixture's character table holds "1001".
    ASSERT_NE(fighter->CharacterStaticData(), nullptr);
    EXPECT_EQ(fighter->TeamAttributeList, bonuses);
}

TEST_F(AccountGameStateTest, AnEmptyTeamSlotOrAModelWithoutAccountDataGivesNoFighter) {
    // The two halves each lack one thing: here the model has its data but the slot has no role,
    // below the slot has a role but the model has no data.
    Game::RoleDataAndPetData empty;
    EXPECT_EQ(fighters.CreateCharacterData(*account, empty, {}), nullptr);

    Game::RoleDataAndPetData entry;
    entry.RoleData = std::make_shared<Game::RoleData>();
    entry.RoleData->StaticID = "1001";
    account->AccountData.reset();
    EXPECT_EQ(fighters.CreateCharacterData(*account, entry, {}), nullptr);
}

TEST_F(AccountGameStateTest, SlotZeroOfALevelWithoutRolesIsTheRoleWhoseIdComesFirst) {
    EXPECT_EQ(fighters.FirstRoleCharacterData(*account, {}), nullptr) << "no owned role, no fighter";
    // "1002" goes in first on purpose: a choice by order of insertion would give "1002", while the
    // order of ids gives "1001".
    for (const char* id : {"1002", "1001"}) {
        auto role = std::make_shared<Game::RoleData>();
        role->StaticID = id;
        role->Level = 3;
        account->AccountData->RoleMap[id] = role;
    }
    const TeamAttributes bonuses{std::make_shared<Game::TeamAttributeInfo>()};
    auto fighter = fighters.FirstRoleCharacterData(*account, bonuses);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->StaticID, "1001");
    EXPECT_EQ(fighter->LV, 3);
    EXPECT_EQ(fighter->TeamAttributeList, bonuses);
}

TEST_F(AccountGameStateTest, TheTestFightersAreTheModelsOwnByNumberOnceLoaded) {
    // Asking does not load the test fighters; LoadTestPlayer has to run first.
    EXPECT_EQ(fighters.TestCharacterData(*account, 1), nullptr);
    fighters.LoadTestPlayer(*account);
    ASSERT_NE(account->TestCharacterData1, nullptr);
    ASSERT_NE(account->TestCharacterData2, nullptr);
    EXPECT_EQ(fighters.TestCharacterData(*account, 1), account->TestCharacterData1);
    EXPECT_EQ(fighters.TestCharacterData(*account, 2), account->TestCharacterData2);
    EXPECT_EQ(fighters.TestCharacterData(*account, 1)->StaticID, "1001");
    // The numbers start at 1, so 0 and 3 lie just outside the valid range and give null.
    EXPECT_EQ(fighters.TestCharacterData(*account, 0), nullptr);
    EXPECT_EQ(fighters.TestCharacterData(*account, 3), nullptr);
}

TEST_F(AccountGameStateTest, TheTutorialSlotIsThePrologueFighter) {
    auto setting = std::make_shared<Game::MiscSetting>();
    // "1002" is not the first character, so falling back to the first one would fail the test. The
    // setting must be in place before the fighter is asked for, and the account needs no owned
    // role.
    setting->S1_0_CharacterID = "1002";
    gc_test::UseSetting<Game::MiscSetting>(setting);
    const auto fighter = fighters.TeachingCharacterData(*account);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->StaticID, "1002");
}

} // namespace
