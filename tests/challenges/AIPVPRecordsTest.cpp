/*
 * Checks the rules of the challenge records directly on plain data objects, without a stage or a
 * server. Two parameterised suites run tables of cases: one asks both reward records for the drop
 * due, the other builds two round lists from short strings and compares the win difference. The
 * remaining tests cover index lookup, comparison and copying of a fighting order, and what a
 * ladder record keeps or clears when it advances or resets.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "challenges/data/AIFightData.h"
#include "challenges/data/AIPVPEnemyInfo.h"
#include "challenges/data/AIPVPOrder.h"
#include "challenges/data/AIPVPRankData.h"

namespace {

using Game::AIFightData;
using Game::AIPVPOrder;
using Game::AIRoleFightInfo;

// `drop` is nullopt when no reward is due. `name` becomes part of the test's name, so it must be
// unique in the table and hold only letters, digits or underscores.
struct RewardCase {
    const char* name;
    int reward;
    int breaks;
    std::optional<std::string> drop;
};
class RewardIdTest : public ::testing::TestWithParam<RewardCase> {};

// The page and the server read the same rule from both records: the enemy info counts its beaten opponents, the
// ladder record its beaten ids.
TEST_P(RewardIdTest, TheDropDueFollowsTheStageAndTheBreaks) {
    const auto& param = GetParam();
    Game::AIPVPEnemyInfo info;
    info.Reward = param.reward;
    // Default entries are enough here, because the rule is expected to depend on how many there
    // are. The same holds for the repeated "x" below: equal ids still count one by one.
    info.Breaks.resize(static_cast<std::size_t>(param.breaks));
    EXPECT_EQ(info.GetRewardID(), param.drop);
    Game::AIPVPRankData rank;
    rank.Reward = param.reward;
    rank.Breaks.assign(static_cast<std::size_t>(param.breaks), "x");
    EXPECT_EQ(rank.GetRewardID(), param.drop);
}

// Stages 0, 1 and 2 need 3, 6 and 9 breaks, and the cases sit on both sides of each limit. Nine
// breaks at stage 0 still give 87002, so the stage picks the drop and extra breaks do not skip
// ahead. Stages outside 0 to 2 give nothing.
INSTANTIATE_TEST_SUITE_P(Stages, RewardIdTest,
                         ::testing::Values(RewardCase{"StageZeroTwoBreaks", 0, 2, std::nullopt},
                                           RewardCase{"StageZeroThreeBreaks", 0, 3, "87002"},
                                           RewardCase{"StageZeroNineBreaks", 0, 9, "87002"},
                                           RewardCase{"StageOneThreeBreaks", 1, 3, std::nullopt},
                                           RewardCase{"StageOneFiveBreaks", 1, 5, std::nullopt},
                                           RewardCase{"StageOneSixBreaks", 1, 6, "87003"},
                                           RewardCase{"StageTwoEightBreaks", 2, 8, std::nullopt},
                                           RewardCase{"StageTwoNineBreaks", 2, 9, "87004"},
                                           RewardCase{"StageThreeNineBreaks", 3, 9, std::nullopt},
                                           RewardCase{"NegativeStage", -1, 9, std::nullopt}),
                         [](const auto& param) { return std::string(param.param.name); });

// 'P' the player's entry won, 'E' the opponent's, '-' neither; a shorter string leaves rounds out of that list.
std::vector<AIRoleFightInfo> Rounds(const std::string& wins, char side) {
    // One entry per character, so an empty string gives an empty list. "PE-" read for 'P' is won,
    // not won, not won; read for 'E' only its second round is won.
    std::vector<AIRoleFightInfo> rounds(wins.size());
    for (std::size_t k = 0; k < wins.size(); ++k)
        rounds[k].IsWin = wins[k] == side;
    return rounds;
}

// `diff` is the player's won rounds minus the opponent's, counted over the player's list.
struct DiffCase {
    const char* name;
    std::string player;
    std::string enemy;
    int diff;
};
class WinDiffTest : public ::testing::TestWithParam<DiffCase> {};

TEST_P(WinDiffTest, RoundsWonCountForTheirSideAndMissingRoundsAreNotWon) {
    const auto& param = GetParam();
    AIFightData fight;
    fight.PlayerInfos = Rounds(param.player, 'P');
    fight.EnemyInfos = Rounds(param.enemy, 'E');
    EXPECT_EQ(fight.IsPlayerWinDiff(), param.diff);
}

// In OpponentListShorter, "-P-" against "E" gives round 1 to the opponent and round 2 to the
// player, while round 3 goes to nobody: 1 - 1 = 0.
INSTANTIATE_TEST_SUITE_P(
    Fights, WinDiffTest,
    ::testing::Values(DiffCase{"WinLoseNeitherIsADraw", "PE-", "PE-", 0}, DiffCase{"TwoWinsOneLoss", "PPE", "PPE", 1},
                      DiffCase{"NoRounds", "", "", 0},
                      // A round both entries claim counts for the player once.
                      DiffCase{"BothClaimTheRound", "P", "E", 1},
                      // The opponent's list stops after one round: the player's later rounds still count, and the
                      // opponent's missing entries are not wins.
                      DiffCase{"OpponentListShorter", "-P-", "E", 0}, DiffCase{"OpponentListEmpty", "--", "", 0},
                      // The rounds are the player's list: the opponent's wins past its end count for nothing.
                      DiffCase{"PlayerListShorter", "P", "-EE", 1}, DiffCase{"PlayerListEmpty", "", "EE", 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(AIPVPOrderTest, EntriesOutsideTheListReadAsMinusOne) {
    const AIPVPOrder order(3);
    EXPECT_EQ(order.Order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(order.GetIndex(5), -1);
    // The count itself is the first index past the end, so this pins the upper bound where 5 alone
    // would not.
    EXPECT_EQ(order.GetIndex(3), -1);
    EXPECT_EQ(order.GetIndex(-1), -1);
    EXPECT_EQ(order.GetIndex(2), 2);
    // A zero or negative count gives an empty order, while the default constructor gives four
    // entries.
    EXPECT_TRUE(AIPVPOrder(0).Order.empty());
    EXPECT_TRUE(AIPVPOrder(-2).Order.empty());
    EXPECT_EQ(AIPVPOrder().Order, (std::vector<int>{0, 1, 2, 3}));
}

TEST(AIPVPOrderTest, SameMeansTheSameEntriesInTheSameOrder) {
    AIPVPOrder a(3), b(3);
    EXPECT_TRUE(a.IsSame(b));
    b.Order = {0, 2, 1};
    EXPECT_FALSE(a.IsSame(b));
    // A shorter list that matches as far as it goes is still different, so the lengths must be
    // compared too.
    b.Order = {0, 1};
    EXPECT_FALSE(a.IsSame(b));
    // The lists differ in length here, so Copy has to take over the size as well as the entries.
    a.Copy(b);
    EXPECT_TRUE(a.IsSame(b));
}

TEST(AIPVPRankDataTest, TheNextSetIsStrongerAndStartsWithoutRewardsOrOpponents) {
    Game::AIPVPRankData rank;
    EXPECT_EQ(rank.NowFightValue, 2500);
    rank.Reward = 2;
    rank.Score = 40;
    rank.Enemys = {"a"};
    rank.Breaks = {"b", "c"};
    // Advancing adds 1000 to the starting fight value and clears the stage and both opponent
    // lists, but the score carries over.
    rank.GotoNextLevel();
    EXPECT_EQ(rank.NowFightValue, 3500);
    EXPECT_EQ(rank.Reward, 0);
    EXPECT_TRUE(rank.Enemys.empty());
    EXPECT_TRUE(rank.Breaks.empty());
    EXPECT_EQ(rank.Score, 40);
    rank.Reset();
    EXPECT_EQ(rank.Score, 0);
    // Reset clears the score yet leaves the raised fight value, so a reset record is not the same
    // as a new one, which starts at 2500.
    EXPECT_EQ(rank.NowFightValue, 3500);
}

} // namespace
