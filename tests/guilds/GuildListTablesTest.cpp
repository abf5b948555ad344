#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseBitData.h"
#include "guilds/data/GuildActivityQuestRewardStaticData.h"
#include "guilds/data/GuildBossRewardStaticData.h"
#include "guilds/data/GuildQuestStaticData.h"
#include "guilds/data/GuildRankStaticData.h"
#include "support/client/ClientTest.h"
#include "support/client/ShippedTables.h"

namespace guild_list_tables_test {

using Game::BaseBitData;
using Game::GuildActivityQuestRewardStaticData;
using Game::GuildBossRewardStaticData;
using Game::GuildQuestStaticData;
using Game::GuildRankStaticData;
using gc_test::Listing;

std::string QuestGroups() {
    std::string out;
    for (const auto& [level, rows] : GuildQuestStaticData::Groups())
        out += (out.empty() ? "" : " | ") + std::to_string(level) + ":" +
               Listing(rows, [](const GuildQuestStaticData& row) { return std::to_string(row.ID) + row.ItemID; });
    return out;
}

std::string QuestRows(const std::vector<std::shared_ptr<GuildQuestStaticData>>& rows) {
    return Listing(rows, [](const GuildQuestStaticData& row) {
        return std::to_string(row.ID) + "/" + std::to_string(row.Level) + "/" + row.ItemID;
    });
}

// The rows by Level (as they come) and, within a Level, by id: the order of the rows of one Level is no part of the
// answer.
std::string QuestRowsByLevel(std::vector<std::shared_ptr<GuildQuestStaticData>> rows) {
    if (!std::is_sorted(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Level < b->Level; }))
        return "not by level: " + QuestRows(rows);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->Level == b->Level && a->ID < b->ID; });
    return QuestRows(rows);
}

// The quests of every id from 0 to 15 that has a row, each by its id.
std::string QuestsById() {
    std::string out;
    for (int id = 0; id < 16; ++id)
        if (const auto row = GuildQuestStaticData::GetStaticData(id))
            out += (out.empty() ? "" : " ") + std::to_string(id) + "=" + row->ItemID + row->Tags;
    return out;
}

BaseBitData Bits(std::initializer_list<int> ids) {
    BaseBitData bits;
    for (const int id : ids)
        bits.SetIndex(id);
    return bits;
}

// The ids of the set bits, ascending.
std::string SetBits(const BaseBitData& bits) {
    std::string out;
    for (int i = 0; i < static_cast<int>(bits.Bytes.size()) * 8; ++i)
        if (bits.IsContainIndex(i)) out += (out.empty() ? "" : " ") + std::to_string(i);
    return out;
}

std::string RankRow(const GuildRankStaticData& row) {
    return row.ID + ":" + std::to_string(row.MinRank) + "-" + std::to_string(row.Rank) + "=" +
           std::to_string(row.ItemNUM1);
}

std::string BossRow(const GuildBossRewardStaticData& row) {
    return row.Scene + ":" + std::to_string(row.MinRank) + "-" + std::to_string(row.Rank) + "/" +
           std::to_string(row.OnTime) + row.DropID_OnTime;
}

std::string RewardRow(const GuildActivityQuestRewardStaticData& row) {
    return std::to_string(row.Rank) + "-" + std::to_string(row.RankEnd) + "/" + row.ItemID_1 + "x" +
           std::to_string(row.Count_1);
}

std::string Items(const std::map<std::string, int>& items) {
    std::string out;
    for (const auto& [id, count] : items)
        out += (out.empty() ? "" : " ") + id + "x" + std::to_string(count);
    return out;
}

// Tables end with each test (a fresh set of client services).
class GuildListTablesTest : public gc_test::ClientTest {};

// The rows, groups and lookups each table gives for the shipped table and for a table of repeats, as the table
// gave them when it kept its rows in lists of its own.
TEST_F(GuildListTablesTest, TheQuestTableKeepsItsGroupsRowsAndIds) {
    ASSERT_EQ(gc_test::LoadShippedTable("GuildQuest", &GuildQuestStaticData::InitStaticData), 0u);
    EXPECT_EQ(QuestGroups(), "1:11901 2 37001 | 2:4 5");
    EXPECT_EQ(QuestsById(), "1=1901 2=Equip 3=7001 4=Potion 5=Rune");
    EXPECT_EQ(QuestRowsByLevel(GuildQuestStaticData::GetGuildQuestStaticData(Bits({1, 2, 3, 4, 5, 9}))),
              "1/1/1901 2/1/ 3/1/7001 4/2/ 5/2/");
    // The rows of one Level come in table order.
    EXPECT_EQ(QuestRows(GuildQuestStaticData::GetGuildQuestStaticData(Bits({1, 2, 3, 4, 5}))),
              "1/1/1901 2/1/ 3/1/7001 4/2/ 5/2/");
    EXPECT_EQ(SetBits(GuildQuestStaticData::GetRandomQuestBitData(10, [] { return 0.0f; })), "1 2 4 5");

    // Levels out of order, a repeated id (the later row in the id map, both in their groups).
    GuildQuestStaticData::InitStaticData("ID,ItemID,Level\n7,a,3\n2,b,1\n7,c,1\n5,d,3\n", true);
    EXPECT_EQ(QuestGroups(), "3:7a 5d | 1:2b 7c");
    EXPECT_EQ(QuestsById(), "2=b 5=d 7=c");
    EXPECT_EQ(QuestRowsByLevel(GuildQuestStaticData::GetGuildQuestStaticData(Bits({2, 5, 7}))), "2/1/b 7/1/c 5/3/d");
    // Held rows stay unless the fill is forced.
    GuildQuestStaticData::InitStaticData("ID,ItemID,Level\n9,z,1\n", false);
    EXPECT_EQ(QuestsById(), "2=b 5=d 7=c");
}

TEST_F(GuildListTablesTest, TheRankTableKeepsItsSortedBrackets) {
    ASSERT_EQ(gc_test::LoadShippedTable("GuildRank", &GuildRankStaticData::InitStaticData), 0u);
    EXPECT_EQ(Listing(GuildRankStaticData::StaticDataList(), RankRow),
              "ACT_GBOSS_1:1-1=500 ACT_GBOSS_1:2-2=300 ACT_GBOSS_1:3-3=200 ACT_GBOSS_1:4-10=100 ACT_GBOSS_L1:1-1=800 "
              "ACT_GBOSS_L1:2-5=400");
    EXPECT_EQ(Listing(GuildRankStaticData::GetGuildRankRewardItemList("ACT_GBOSS_L1"), RankRow),
              "ACT_GBOSS_L1:1-1=800 ACT_GBOSS_L1:2-5=400");
    EXPECT_EQ(Items(GuildRankStaticData::GetGuildRankRewardItem("ACT_GBOSS_1", 5)), "20x100");
    EXPECT_EQ(Items(GuildRankStaticData::GetGuildRankRewardItem("ACT_GBOSS_L1", 6)), "");

    // Ids and ranks out of order, a repeated bracket (both kept, in table order).
    GuildRankStaticData::InitStaticData("ID,Rank,ItemID1,ItemNUM1\nB,5,1,50\nA,3,1,30\nB,2,1,20\nB,5,1,51\nA,1,1,10\n",
                                        true);
    EXPECT_EQ(Listing(GuildRankStaticData::StaticDataList(), RankRow), "A:1-1=10 A:2-3=30 B:1-2=20 B:3-5=50 B:6-5=51");
    EXPECT_EQ(Listing(GuildRankStaticData::GetGuildRankRewardItemList("B"), RankRow), "B:1-2=20 B:3-5=50 B:6-5=51");
    EXPECT_EQ(Items(GuildRankStaticData::GetGuildRankRewardItem("B", 4)), "1x50");
    GuildRankStaticData::InitStaticData("ID,Rank\nC,1\n", false);
    EXPECT_EQ(GuildRankStaticData::StaticDataList().size(), 5u);
}

TEST_F(GuildListTablesTest, TheBossRewardTableKeepsItsBandsWorstFirst) {
    ASSERT_EQ(gc_test::LoadShippedTable("GuildBossReward", &GuildBossRewardStaticData::InitStaticData), 0u);
    EXPECT_EQ(Listing(GuildBossRewardStaticData::Rows(), BossRow),
              "Gboss1:4-10/2 Gboss2:4-10/3 Gboss3:4-10/4 Gboss1:2-3/2 Gboss2:2-3/3 Gboss3:2-3/4 Gboss1:1-1/287002 "
              "Gboss2:1-1/387002 Gboss3:1-1/487002");
    EXPECT_EQ(GuildBossRewardStaticData::GetRewardOnTimeValue("Gboss2"), 3);
    EXPECT_EQ(BossRow(*GuildBossRewardStaticData::GetKillBossRewardDrop("Gboss3", 2)), "Gboss3:2-3/4");

    // Scenes out of order, a repeated band (both kept).
    GuildBossRewardStaticData::InitStaticData("Rank,Scene,OnTime,DropID_OnTime\n5,S2,7,a\n2,S1,1,b\n9,S1,2,c\n"
                                              "2,S2,8,d\n5,S2,9,e\n",
                                              true);
    EXPECT_EQ(Listing(GuildBossRewardStaticData::Rows(), BossRow), "S1:3-9/2c S2:3-5/7a S2:6-5/9e S1:1-2/1b S2:1-2/8d");
    EXPECT_EQ(GuildBossRewardStaticData::GetRewardOnTimeValue("S2"), 7);
    EXPECT_EQ(BossRow(*GuildBossRewardStaticData::GetKillBossRewardDrop("S2", 4)), "S2:3-5/7a");
    EXPECT_EQ(GuildBossRewardStaticData::GetKillBossRewardDrop("S1", 10), nullptr);
}

TEST_F(GuildListTablesTest, TheActivityRewardTableKeepsTheFirstBracketOfARankPerRanking) {
    ASSERT_EQ(
        gc_test::LoadShippedTable("GuildActivityQuestReward", &GuildActivityQuestRewardStaticData::InitStaticData), 0u);
    EXPECT_EQ(Listing(GuildActivityQuestRewardStaticData::GuildStaticDataMap(), RewardRow),
              "1-1/20x300 2-3/20x200 4-10/20x100");
    EXPECT_EQ(Listing(GuildActivityQuestRewardStaticData::WorldStaticDataMap(), RewardRow),
              "1-1/20x1000 2-3/20x600 4-10/20x300 11-30/20x100");
    EXPECT_EQ(RewardRow(*GuildActivityQuestRewardStaticData::GetStaticData(1, 20)), "11-30/20x100");

    // A repeated rank in one ranking (the first kept), the same rank in both, a row of another type (dropped).
    GuildActivityQuestRewardStaticData::InitStaticData("Rank,RankEnd,Type,ItemID_1,Count_1\n4,9,0,a,1\n1,3,1,b,2\n"
                                                       "4,5,0,c,3\n1,1,0,d,4\n2,2,5,e,5\n",
                                                       true);
    EXPECT_EQ(Listing(GuildActivityQuestRewardStaticData::GuildStaticDataMap(), RewardRow), "4-9/ax1 1-1/dx4");
    EXPECT_EQ(Listing(GuildActivityQuestRewardStaticData::WorldStaticDataMap(), RewardRow), "1-3/bx2");
    EXPECT_EQ(RewardRow(*GuildActivityQuestRewardStaticData::GetStaticData(5, 2)), "0-0/x0");
}

// Whatever a run read ends with its client services: the next run finds each table empty.
TEST_F(GuildListTablesTest, ANewRunFindsEveryListEmpty) {
    gc_test::ExpectEachNewRunEmpty({
        {"quests", [] { GuildQuestStaticData::InitStaticData("ID,Level\n3,1\n", true); },
         [] { return GuildQuestStaticData::GetStaticData(3) != nullptr || !GuildQuestStaticData::Groups().empty(); }},
        {"ranks", [] { GuildRankStaticData::InitStaticData("ID,Rank\nA,1\n", true); },
         [] { return !GuildRankStaticData::StaticDataList().empty(); }},
        {"boss rewards", [] { GuildBossRewardStaticData::InitStaticData("Rank,Scene\n1,S\n", true); },
         [] { return !GuildBossRewardStaticData::Rows().empty(); }},
        {"activity rewards",
         [] { GuildActivityQuestRewardStaticData::InitStaticData("Rank,RankEnd,Type\n1,1,0\n1,1,1\n", true); },
         [] {
             return !GuildActivityQuestRewardStaticData::GuildStaticDataMap().empty() ||
                    !GuildActivityQuestRewardStaticData::WorldStaticDataMap().empty();
         }},
    });
}

} // namespace guild_list_tables_test
