/*
 * Checks two static tables: the challenge rewards, split by mode into lists with rank and fight
 * value bands, and the score bands that scale a change of cup points. The tests feed small CSV
 * texts whose rows are out of order, then look at the lists and ask the lookups for values on and
 * around the band edges. Both tables are static and shared by the whole process, so the fixtures
 * load them before a test and clear them after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "challenges/data/KingPVPRewardStaticData.h"
#include "challenges/data/KingScoreStaticData.h"
#include "core/MathHelper.h"
#include "engine/base/Random.h"
#include "items/data/DropGroupStaticData.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ExtraDropStaticData.h"
#include "items/data/ItemStaticData.h"
#include "support/client/DemoTables.h"

namespace king_tables_test {

using Game::KingPVPRewardStaticData;
using Game::KingScoreStaticData;
using Row = std::shared_ptr<KingPVPRewardStaticData>;

// The column order the reward rows rely on. RankDisplay is left empty in them, which is why each
// ends with a comma.
constexpr const char* kHeader = "Type,Rank,FightValue,DropID,RankDisplay\n";

// Rows of every mode, out of order, and a row of an unknown mode (the week's) and one without a mode (single).
constexpr const char* kRewards = "Week,8,,W8,\n"
                                 "Week,2,,W2,\n"
                                 "Mystery,4,,W4,\n"
                                 "Single,3,1000,S3,\n"
                                 "Single,1,5000,S1b,\n"
                                 ",1,1000,S1a,\n"
                                 "AIPVP,10,,A10,\n"
                                 "AIPVP,1,,A1,\n"
                                 "PVP1V1,3,,P3,\n"
                                 "Abyss,3,,Ab3,\n"
                                 "Abyss,1,,Ab1,\n"
                                 "Single1V1,0,2000,O2,\n"
                                 "Single1V1,0,500,O1,\n"
                                 "SingleWorldBoss,0,100,B1,\n";

// Starts each test from the same forced load of kRewards, whatever an earlier test left in the
// tables.
class KingTablesTest : public ::testing::Test {
protected:
    void SetUp() override { Rewards(kRewards); }
    void TearDown() override {
        KingPVPRewardStaticData::Clear();
        KingScoreStaticData::Clear();
    }
    // Puts the header before the rows, so callers pass only data lines. With force false the load
    // is expected to leave a filled table alone.
    static void Rewards(const std::string& rows, bool force = true) {
        KingPVPRewardStaticData::InitStaticData(std::string(kHeader) + rows, force);
    }
    // DropID is unique among the sample rows, so a list of them shows both which rows landed in a
    // mode and in what order.
    static std::vector<std::string> Drops(const KingPVPRewardStaticData::List& list) {
        std::vector<std::string> drops;
        for (const auto& row : list)
            drops.push_back(row->DropID);
        return drops;
    }
    // Turns a failed lookup into the text "none", so a missing row can be compared like a found
    // one and is never dereferenced.
    static std::string DropOf(const Row& row) { return row ? row->DropID : "none"; }
};

TEST_F(KingTablesTest, RowsGoToTheirModeListsSortedWithTheLastMarked) {
    using V = std::vector<std::string>;
    // W4 comes from the row of an unknown mode, which falls into the week's list and is sorted
    // there by its rank.
    EXPECT_EQ(Drops(KingPVPRewardStaticData::WeekStaticDataList()), (V{"W2", "W4", "W8"}));
    // S1a comes from the row without a mode. Rows of equal rank are ordered by fight value, so its
    // 1000 goes before the 5000 of S1b, although the text lists them the other way round.
    EXPECT_EQ(Drops(KingPVPRewardStaticData::SingleStaticDataList()), (V{"S1a", "S1b", "S3"}));
    EXPECT_EQ(Drops(KingPVPRewardStaticData::AIPVPStaticDataList()), (V{"A1", "A10"}));
    EXPECT_EQ(Drops(KingPVPRewardStaticData::PVP1V1StaticDataList()), (V{"P3"}));
    EXPECT_EQ(Drops(KingPVPRewardStaticData::AbyssStaticDataList()), (V{"Ab1", "Ab3"}));
    EXPECT_EQ(Drops(KingPVPRewardStaticData::Single1V1StaticDataList()), (V{"O1", "O2"}));
    EXPECT_EQ(Drops(KingPVPRewardStaticData::SingleWorldBossStaticDataList()), (V{"B1"}));

    std::vector<bool> last;
    for (const auto& row : KingPVPRewardStaticData::WeekStaticDataList())
        last.push_back(row->IsLast);
    EXPECT_EQ(last, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(KingPVPRewardStaticData::AIPVPStaticDataList().back()->IsLast);
    EXPECT_TRUE(KingPVPRewardStaticData::PVP1V1StaticDataList().back()->IsLast);
    // Only the week, AIPVP and PVP1V1 lists are marked.
    EXPECT_FALSE(KingPVPRewardStaticData::SingleStaticDataList().back()->IsLast);
    EXPECT_FALSE(KingPVPRewardStaticData::AbyssStaticDataList().back()->IsLast);
}

// A row gives only the top of its band; the bottom is the previous row's rank plus one. Week ranks
// 2, 4 and 8 become 1-2, 3-4 and 5-8, so rank 3 finds W4 and rank 9 finds nothing. This works only
// on sorted rows.
TEST_F(KingTablesTest, RankBandsStartAfterThePreviousRank) {
    std::vector<int> minRanks;
    for (const auto& row : KingPVPRewardStaticData::WeekStaticDataList())
        minRanks.push_back(row->MinRank);
    EXPECT_EQ(minRanks, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(DropOf(KingPVPRewardStaticData::GetWeekStaticData(3)), "W4");
    EXPECT_EQ(DropOf(KingPVPRewardStaticData::GetWeekStaticData(9)), "none");
    EXPECT_EQ(DropOf(KingPVPRewardStaticData::GetAIPVPStaticData(2)), "A10");
    EXPECT_EQ(DropOf(KingPVPRewardStaticData::GetPVP1V1StaticData(1)), "P3");
}

TEST_F(KingTablesTest, SingleRowsSplitTheirRankIntoTouchingFightValueBands) {
    const auto& single = KingPVPRewardStaticData::SingleStaticDataList();
    ASSERT_EQ(single.size(), 3u);
    // Columns are MinRank, Rank, MinFightValue and FightValue. Rows sharing a rank also share its
    // MinRank, and their fight values continue from one another; the next rank starts again at
    // fight value 0.
    const int bands[3][4] = {{1, 1, 0, 1000}, {1, 1, 1000, 5000}, {2, 3, 0, 1000}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(single[i]->MinRank, bands[i][0]);
        EXPECT_EQ(single[i]->Rank, bands[i][1]);
        EXPECT_EQ(single[i]->MinFightValue, bands[i][2]);
        EXPECT_EQ(single[i]->FightValue, bands[i][3]);
    }
    struct Case {
        int rank, fightValue;
        const char* drop;
    };
    // The edge value 1000 stands in both bands of rank 1 and goes to the lower one, S1a; 1001 is
    // the first to reach S1b. A fight value above the last band finds no row, even when the rank
    // fits.
    for (const Case& c : {Case{1, 1000, "S1a"}, Case{1, 1001, "S1b"}, Case{1, 6000, "none"}, Case{2, 500, "S3"},
                          Case{4, 500, "none"}}) {
        // Packs both inputs into one number for the failure message: rank 1 with 1001 reads
        // 101001.
        SCOPED_TRACE(c.rank * 100000 + c.fightValue);
        EXPECT_EQ(DropOf(KingPVPRewardStaticData::GetSingleStaticData(c.rank, c.fightValue)), c.drop);
    }
    // These two modes are looked up by fight value alone, with the upper edge included: 500 is
    // still O1 and 501 is O2.
    EXPECT_EQ(DropOf(KingPVPRewardStaticData::GetSingle1V1StaticData(500)), "O1");
    EXPECT_EQ(DropOf(KingPVPRewardStaticData::GetSingle1V1StaticData(501)), "O2");
    EXPECT_EQ(DropOf(KingPVPRewardStaticData::GetSingle1V1StaticData(2001)), "none");
    EXPECT_EQ(DropOf(KingPVPRewardStaticData::GetSingleWorldBossStaticData(100)), "B1");
}

// Abyss rows form no bands: level 2 lies between the rows for 1 and 3 and gets nothing, where a
// week rank would fall into the next row.
TEST_F(KingTablesTest, AbyssRewardsMatchTheLevelExactly) {
    EXPECT_EQ(DropOf(KingPVPRewardStaticData::GetAbyssWeekReward(1)), "Ab1");
    EXPECT_EQ(DropOf(KingPVPRewardStaticData::GetAbyssWeekReward(2)), "none");
    EXPECT_EQ(DropOf(KingPVPRewardStaticData::GetAbyssWeekReward(3)), "Ab3");
}

TEST_F(KingTablesTest, OnlyAForcedReloadReplacesTheRows) {
    Rewards("Week,5,,X5,\n", false);
    EXPECT_EQ(KingPVPRewardStaticData::WeekStaticDataList().size(), 3u);
    // Loading the same rows twice shows that a forced load starts from empty lists; otherwise the
    // sizes would grow with each load.
    Rewards(kRewards);
    Rewards(kRewards);
    EXPECT_EQ(KingPVPRewardStaticData::WeekStaticDataList().size(), 3u);
    EXPECT_EQ(KingPVPRewardStaticData::SingleStaticDataList().size(), 3u);
    EXPECT_EQ(KingPVPRewardStaticData::AbyssStaticDataList().size(), 2u);
    // A table without the week's rows leaves its list empty and unmarked.
    Rewards("Single,1,100,S,\n");
    EXPECT_TRUE(KingPVPRewardStaticData::WeekStaticDataList().empty());
    EXPECT_EQ(DropOf(KingPVPRewardStaticData::GetWeekStaticData(1)), "none");
}

TEST_F(KingTablesTest, RewardItemsAreOneRollOfTheDropsMerged) {
    Game::ItemStaticData::InitStaticData("ID,TYPE,NAME,STACK_LIMIT\n70,16,Ore,999\n65,16,Ticket,999\n", true);
    Game::DropMainStaticData::InitStaticData("ID,DropType,DropRefrence,Rate,Count,Min,Max\n"
                                             "R,Item,70,1,1,2,2\n"
                                             "T,Item,65,1,1,1,1\n",
                                             true);
    // These three tables get a header and no rows, so only the main drop table can supply items.
    Game::DropGroupStaticData::InitStaticData("ITEM,GROUP,MINCOUNT,MAXCOUNT,PROBABILITY\n", true);
    Game::DropManagerStaticData::InitStaticData("ID,MainDropMax,IsMergeShow\n", true);
    Game::ExtraDropStaticData::InitStaticData("ID,Item,MinCount,MaxCount,Probability,VersionControl\n", true);
    Game::MathHelper::Generator().Seed(7);
    // The drop text "R-R" names the row R twice. Each gives exactly 2 of item 70, because Min and
    // Max are both 2, and merging makes one entry of 4. "Nothing" matches no drop row, so its
    // reward list is empty and its box item is null.
    Rewards("Single,1,100,R-R,\nSingle,2,100,Nothing,\n");
    const auto& single = KingPVPRewardStaticData::SingleStaticDataList();
    EXPECT_EQ(single[0]->GetRewardItems(""), (Game::DropAmounts{{"70", 4}}));
    const auto box = single[0]->GetBoxItem("");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->ID, "70");
    EXPECT_TRUE(single[1]->GetRewardItems("").empty());
    EXPECT_FALSE(single[1]->GetBoxItem(""));
}

TEST_F(KingTablesTest, TheClientBindsBothTablesToTheirFiles) {
    // The fixture's own rows are removed first, so the rows found below must come from the demo
    // tables.
    KingPVPRewardStaticData::Clear();
    gc_test::LoadDemoTables();
    EXPECT_EQ(KingPVPRewardStaticData::AbyssStaticDataList().size(), 8u);
    EXPECT_TRUE(KingPVPRewardStaticData::GetWeekStaticData(8));
    EXPECT_TRUE(KingPVPRewardStaticData::GetSingleWorldBossStaticData(5000));
    EXPECT_FALSE(KingScoreStaticData::Rows().empty());
}

// Loads two score bands with the higher one first, so the tests also depend on the table sorting
// them.
class KingScoreTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        KingScoreStaticData::InitStaticData("CupPoint,GetDiminishing,LoseDiminishing\n2000,20,50\n1000,10,25\n", true);
    }
    void TearDown() override { KingScoreStaticData::Clear(); }
};

// CupPoint is the upper end of a band, and MinScore is taken from the CupPoint of the row before,
// or 0 for the first.
TEST_F(KingScoreTableTest, BandsFollowTheCupPoints) {
    const auto& rows = KingScoreStaticData::Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->CupPoint, 1000);
    EXPECT_EQ(rows[0]->MinScore, 0);
    EXPECT_EQ(rows[1]->MinScore, 1000);
}

TEST_F(KingScoreTableTest, AChangeIsDiminishedByEveryBandHoldingTheScore) {
    struct Case {
        int now, change, expected;
    };
    // Both ends of a band belong to it, so 1000 lies in two bands and their percentages multiply:
    // a gain of 100 becomes 90, then 72. A loss grows instead: -100 becomes -125, then -187.5,
    // which is cut to -187. Scores outside the bands, such as 2500 and -1, leave the change as it
    // is.
    for (const Case& c : {Case{500, 100, 90}, Case{1000, 100, 72}, Case{1500, 100, 80}, Case{500, 0, 0},
                          Case{500, -100, -125}, Case{1000, -100, -187}, Case{2500, 100, 100}, Case{-1, 100, 100}}) {
        SCOPED_TRACE(std::to_string(c.now) + " " + std::to_string(c.change));
        EXPECT_EQ(KingScoreStaticData::GetScore(c.now, c.change), c.expected);
    }
}

} // namespace king_tables_test
