#include <gtest/gtest.h>

#include "account/AccountFixture.h"
#include "account/AccountGameState.h"
#include "core/GameStateServices.h"

namespace {

using Game::GameStateServices;

// The account fixture with the account members of the game-state table pointed at the account model.
class AccountGameStateTest : public account_test::AccountTest {
protected:
    AccountGameStateTest() { Game::InstallAccountGameState(GameStateServices::Current()); }
    ~AccountGameStateTest() override { GameStateServices::Reset(); }
    GameStateServices& Services() { return GameStateServices::Current(); }
};

TEST_F(AccountGameStateTest, ALevelGainInTheAccountModelIsSeenByTheInstalledLevelSource) {
    Info()._id = "acc-1";
    ASSERT_EQ(Services().AccountLevel(*account), 1);
    account->AddExp(100, "");

    EXPECT_EQ(Services().AccountLevel(*account), 2);
    EXPECT_EQ(Services().AccountID(*account), "acc-1");
    auto now = Services().NowLevelRow(*account);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->Level, 2);
    EXPECT_EQ(now->EnergyLimit, 62);
    auto old = Services().LevelRow(1);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->Level, 1);
    EXPECT_EQ(Services().LevelRow(99), nullptr);
}

TEST_F(AccountGameStateTest, AReplacedAccountRecordIsReadOnTheNextCall) {
    Info().Level = 4;
    ASSERT_EQ(Services().AccountLevel(*account), 4);
    account->AccountData = std::make_shared<Game::AccountData>();
    EXPECT_EQ(Services().AccountLevel(*account), 1);
    account->AccountData->RoleMap["1001"];
    account->AccountData->RoleMap["1002"];
    EXPECT_EQ(Services().OwnedRoleCount(*account), 2);
}

TEST_F(AccountGameStateTest, AModelWithoutAccountDataAnswersNothing) {
    account->AccountData.reset();
    EXPECT_EQ(Services().AccountLevel(*account), std::nullopt);
    EXPECT_EQ(Services().AccountID(*account), std::nullopt);
    EXPECT_EQ(Services().NowLevelRow(*account), nullptr);
    EXPECT_EQ(Services().OwnedRoleCount(*account), 0);
    // The usage report is skipped while no client object exists; it must not touch the missing record.
    Services().SendDataAnalysis(*account);
}

TEST_F(AccountGameStateTest, TheGameTimeGoesToTheAccountModel) {
    Services().SetGameTime(*account, 12.5);
    EXPECT_FLOAT_EQ(account->GameTime, 12.5f);
}

} // namespace
