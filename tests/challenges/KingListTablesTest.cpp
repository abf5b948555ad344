#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "challenges/data/KingPVPRewardStaticData.h"
#include "challenges/data/KingScoreStaticData.h"
#include "support/client/ClientTest.h"
#include "support/client/ShippedTables.h"

namespace king_list_tables_test {

using Game::KingPVPRewardStaticData;
using Game::KingScoreStaticData;
using gc_test::Listing;

std::string ScoreRow(const KingScoreStaticData& row) {
    return std::to_string(row.MinScore) + "-" + std::to_string(row.CupPoint) + "/" + std::to_string(row.GetDiminishing);
}

std::string RewardRow(const KingPVPRewardStaticData& row) {
    return std::to_string(row.MinRank) + "-" + std::to_string(row.Rank) + ":" + std::to_string(row.MinFightValue) +
           "-" + std::to_string(row.FightValue) + (row.IsLast ? "!" : "") + "=" + row.DropID;
}

// Every mode list, one after another.
std::string RewardLists() {
    using K = KingPVPRewardStaticData;
    const std::pair<const char*, const K::List*> lists[] = {
        {"single", &K::SingleStaticDataList()},       {"week", &K::WeekStaticDataList()},
        {"aipvp", &K::AIPVPStaticDataList()},         {"1v1", &K::PVP1V1StaticDataList()},
        {"abyss", &K::AbyssStaticDataList()},         {"single1v1", &K::Single1V1StaticDataList()},
        {"boss", &K::SingleWorldBossStaticDataList()}};
    std::string out;
    for (const auto& [name, list] : lists)
        out += std::string(out.empty() ? "" : " | ") + name + ": " + Listing(*list, RewardRow);
    return out;
}

std::string DropOf(const std::shared_ptr<KingPVPRewardStaticData>& row) {
    return row ? row->DropID : "none";
}

// Tables end with each test (a fresh set of client services).
class KingListTablesTest : public gc_test::ClientTest {};

// The rows and lookups each table gives for the shipped table and for a table of repeats, as the table gave them
// when it kept its rows in lists of its own.
TEST_F(KingListTablesTest, TheCupTableKeepsItsBandsByCupPoint) {
    ASSERT_EQ(gc_test::LoadShippedTable("KingScore", &KingScoreStaticData::InitStaticData), 0u);
    EXPECT_EQ(Listing(KingScoreStaticData::Rows(), ScoreRow), "0-600/1 600-1200/10 1200-2400/20 2400-100000/40");
    EXPECT_EQ(KingScoreStaticData::GetScore(1200, 100), 72);

    // Out of order, a repeated cup point (both kept, in table order), a first row whose lower end the table sets.
    KingScoreStaticData::InitStaticData("CupPoint,MinScore,GetDiminishing\n900,5,1\n300,7,2\n900,0,3\n100,4,4\n", true);
    EXPECT_EQ(Listing(KingScoreStaticData::Rows(), ScoreRow), "4-100/4 100-300/2 300-900/1 900-900/3");
    KingScoreStaticData::InitStaticData("CupPoint\n1\n", false);
    EXPECT_EQ(KingScoreStaticData::Rows().size(), 4u);
}

TEST_F(KingListTablesTest, TheRewardTableKeepsItsModeListsSortedWithTheirBands) {
    ASSERT_EQ(gc_test::LoadShippedTable("KingPVPReward", &KingPVPRewardStaticData::InitStaticData), 0u);
    EXPECT_EQ(RewardLists(),
              "single: 1-1:0-3000=87002 1-1:3000-100000=87003 2-4:0-3000=87001 2-4:3000-100000=87002 | week: "
              "1-2:0-1=87002 3-4:0-1=87003 5-8:0-1!=87004 | aipvp: 1-1:0-1=87004 2-10:0-1=87003 11-100:0-1!=87002 | "
              "1v1: 1-2:0-1=87002 3-5:0-1=87003 6-8:0-1!=87004 | abyss: 1-1:0-1=87002 2-2:0-1=87002 3-3:0-1=87003 "
              "4-4:0-1=87003 5-5:0-1=87003 6-6:0-1=87004 7-7:0-1=87004 8-8:0-1=87004 | single1v1: 1-0:0-3000=87001 "
              "1-0:3000-100000=87002 | boss: 1-0:0-3000=87001 1-0:3000-100000=87002");
    EXPECT_EQ(DropOf(KingPVPRewardStaticData::GetSingleStaticData(3, 50000)), "87002");
    EXPECT_EQ(DropOf(KingPVPRewardStaticData::GetWeekStaticData(5)), "87004");
    EXPECT_EQ(DropOf(KingPVPRewardStaticData::GetSingleWorldBossStaticData(3000)), "87001");

    // Repeated bands, an unknown mode (the week's), rows whose lower ends the table sets.
    KingPVPRewardStaticData::InitStaticData("Type,Rank,MinRank,FightValue,MinFightValue,DropID\n"
                                            "Single,4,,900,,a\nSingle,1,,500,100,b\nOdd,3,,,,c\nSingle,4,,900,,d\n"
                                            "Week,3,2,,,e\nSingle,1,,200,,f\nAbyss,2,,,,g\nAbyss,2,,,,h\n",
                                            true);
    EXPECT_EQ(RewardLists(), "single: 1-1:0-200=f 1-1:200-500=b 2-4:0-900=a 2-4:900-900=d | week: 1-3:0-1=c 2-3:1-1!=e "
                             "| aipvp:  | 1v1:  | abyss: 1-2:0-1=g 1-2:1-1=h | single1v1:  | boss: ");
    // Held lists stay unless the fill is forced.
    KingPVPRewardStaticData::InitStaticData("Type,Rank\nSingle,9\n", false);
    EXPECT_EQ(KingPVPRewardStaticData::SingleStaticDataList().size(), 4u);
}

// Whatever a run read ends with its client services: the next run finds each table empty.
TEST_F(KingListTablesTest, ANewRunFindsEveryListEmpty) {
    gc_test::ExpectEachNewRunEmpty({
        {"cup bands", [] { KingScoreStaticData::InitStaticData("CupPoint\n5\n", true); },
         [] { return !KingScoreStaticData::Rows().empty(); }},
        {"rank rewards", [] { KingPVPRewardStaticData::InitStaticData("Type,Rank\nSingle,1\nAbyss,1\n", true); },
         [] {
             return !KingPVPRewardStaticData::SingleStaticDataList().empty() ||
                    !KingPVPRewardStaticData::AbyssStaticDataList().empty();
         }},
    });
}

} // namespace king_list_tables_test
