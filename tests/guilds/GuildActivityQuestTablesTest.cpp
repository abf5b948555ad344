/*
 * Checks the quest and reward tables and the records built on them, with no requests sent. Each
 * test loads small tables from text and then calls the static lookups or the record methods that
 * read them. A forced load replaces the rows of an earlier one, so a test can switch tables
 * midway. Weighted picks take a draw function, which lets the tests replace chance with fixed
 * numbers and work out the expected row by hand. The rotation, offer and ranking tests then build
 * records directly and check the order and the IDs they end with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/PublicVariableStaticData.h"
#include "core/BaseBitData.h"
#include "guilds/data/GuildActivityQuestData.h"
#include "guilds/data/GuildActivityQuestGuildRankData.h"
#include "guilds/data/GuildActivityQuestMemberRankData.h"
#include "guilds/data/GuildActivityQuestRewardStaticData.h"
#include "guilds/data/GuildActivityQuestStaticData.h"
#include "guilds/data/GuildActivityQuest_GuildInfo.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"
#include "support/client/ClientTest.h"

namespace {

using Game::GuildActivityQuestRewardStaticData;
using Game::GuildActivityQuestStaticData;

// Rows are positional. For example "2,B,0,1,1,1,1,1," is ID 2, name B, quest 0, level 1, type 1,
// weight 1, both scores 1 and no feature switch.
constexpr const char* kQuestHeader = "ID,Name,QuestID,Level,Type,Weight,Score,GuildScore,VersionControl\n";
// Five item and count pairs stand between the type and RankString, so a row with one item still
// needs its four empty pairs for the text to land in the last column.
constexpr const char* kRewardHeader =
    "Rank,RankEnd,Type,ItemID_1,Count_1,ItemID_2,Count_2,ItemID_3,Count_3,ItemID_4,Count_4,ItemID_5,Count_5,"
    "RankString\n";

// Tables end with each test (a fresh set of client services).
class GuildActivityQuestTablesTest : public gc_test::ClientTest {
protected:
    static void Quests(const std::string& rows) {
        GuildActivityQuestStaticData::InitStaticData(std::string(kQuestHeader) + rows, true);
    }
    // Keeps the order and any repeats, so comparing the result checks the table order as well as
    // its content.
    static std::vector<int> Ids(const std::vector<std::shared_ptr<GuildActivityQuestStaticData>>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows)
            ids.push_back(row->ID);
        return ids;
    }
    // A Base64 feature-switch text with the given bits on.
    static std::string Switches(std::vector<int> bits) {
        // Built through BaseBitData itself, so the tests need no hand-written encoded text.
        Game::BaseBitData data;
        for (int bit : bits)
            data.SetIndex(bit);
        return data.BitString();
    }
};

TEST_F(GuildActivityQuestTablesTest, RepeatedIdReplacesInPlaceAndSwitchesFilterByType) {
    Quests("1,A,0,1,0,1,1,1,\n"
           "2,B,0,1,1,1,1,1,\n"
           "3,C,0,1,0,1,1,1,5\n"
           "1,A2,0,2,0,1,1,1,\n"
           "4,D,0,1,0,1,1,1,x\n");
    // Five lines make four rows: the second line with ID 1 overwrites the first one's values but
    // keeps its place at the front.
    EXPECT_EQ(Ids(GuildActivityQuestStaticData::Rows()), std::vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(GuildActivityQuestStaticData::GetStaticData(1)->Name, "A2");
    EXPECT_EQ(GuildActivityQuestStaticData::GetStaticData("1")->Level, 2);
    EXPECT_EQ(GuildActivityQuestStaticData::GetStaticData(9), nullptr);
    // Row 3 needs switch 5; a switch that is not a number is never on.
    EXPECT_EQ(Ids(GuildActivityQuestStaticData::GetStaticDataListByType(0, "")), std::vector<int>({1}));
    // Type 0 holds rows 1, 3 and 4. Row 1 has no switch and passes regardless, bit 5 lets row 3
    // in, and row 4 stays out. Bit 4 in the next check does not help row 3, as the exact bit is
    // needed.
    EXPECT_EQ(Ids(GuildActivityQuestStaticData::GetStaticDataListByType(0, Switches({5}))), std::vector<int>({1, 3}));
    EXPECT_EQ(Ids(GuildActivityQuestStaticData::GetStaticDataListByType(0, Switches({4}))), std::vector<int>({1}));
    EXPECT_EQ(Ids(GuildActivityQuestStaticData::GetStaticDataListByType(1, "")), std::vector<int>({2}));
}

TEST_F(GuildActivityQuestTablesTest, QuestRowIsTheQuestTableRowOnlyForGuildActivityRows) {
    Game::QuestStaticData::InitStaticData("ID,MainType,Type,Value,Value2,Info\n"
                                          "501,3,74,10,0,Info_501\n"
                                          "502,0,74,7,0,Info_502\n",
                                          true);
    // Row 1 points at a quest of main type 3, row 2 at one of main type 0, and row 3 at an ID that
    // the quest table lacks.
    Quests("1,A,501,1,0,1,1,1,\n2,B,502,1,0,1,1,1,\n3,C,999,1,0,1,1,1,\n");
    EXPECT_EQ(GuildActivityQuestStaticData::GetStaticData(1)->QuestStaticData()->Info, "Info_501");
    EXPECT_EQ(GuildActivityQuestStaticData::GetStaticData(1)->QuestStaticData()->Target(), 10);
    // Both misses give a blank row instead of null. Quest 502 has a value of 7, so a target of 0
    // shows that its row was really turned down.
    for (int id : {2, 3}) {
        const auto blank = GuildActivityQuestStaticData::GetStaticData(id)->QuestStaticData();
        ASSERT_NE(blank, nullptr) << id;
        EXPECT_EQ(blank->Target(), 0) << id;
        EXPECT_TRUE(blank->Info.empty()) << id;
    }
    // A quest made from a row starts a progress record of the row's quest; from an unknown id it is empty.
    const Game::GuildActivityQuestData made(1);
    EXPECT_EQ(made.StaticID, 1);
    ASSERT_NE(made.QuestData, nullptr);
    // The progress record carries the QuestID column, 501, while the guild quest itself keeps the
    // table row's ID, 1.
    EXPECT_EQ(made.QuestData->StaticID, 501);
    EXPECT_EQ(made.QuestData->Value, 0);
    const Game::GuildActivityQuestData unknown(42);
    EXPECT_EQ(unknown.StaticID, 0);
    // Unlike the blank quest row above, an unknown ID leaves null pointers here, so callers have
    // to check them.
    EXPECT_EQ(unknown.QuestData, nullptr);
    EXPECT_EQ(unknown.QuestRow(), nullptr);
}

// One draw handed to the weighted pick and the ID of the row it must select.
struct PickCase {
    float draw;
    int picked;
};
class GuildActivityQuestPickTest : public GuildActivityQuestTablesTest,
                                   public ::testing::WithParamInterface<PickCase> {};

// Weights 1, 0, 3 (total 4): the first row whose running subtraction reaches 0 or below.
TEST_P(GuildActivityQuestPickTest, WeightedPickSubtractsInTableOrder) {
    // Row 9 is a guild quest with weight 50. It must stay out of the sum, which would otherwise be
    // 54 instead of 4.
    Quests("1,A,0,1,0,1,1,1,\n2,B,0,1,0,0,1,1,\n9,G,0,1,1,50,1,1,\n3,C,0,1,0,3,1,1,\n");
    // Starts at a value no sum of these weights can give, so the check below also proves that the
    // draw function was called.
    float total = -1.0f;
    const auto row = GuildActivityQuestStaticData::GetNewQuest("", [&](float sum) {
        total = sum;
        return GetParam().draw;
    });
    EXPECT_FLOAT_EQ(total, 4.0f);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ID, GetParam().picked);
}
// Draw 1.0 leaves exactly 0 after row 1 and so still picks it. Draw 1.5 leaves 0.5 after row 1,
// the same after the weightless row 2, and -2.5 after row 3, which is picked.
INSTANTIATE_TEST_SUITE_P(Draws, GuildActivityQuestPickTest,
                         ::testing::Values(PickCase{0.5f, 1}, PickCase{1.0f, 1}, PickCase{1.5f, 3}, PickCase{2.5f, 3}));

TEST_F(GuildActivityQuestTablesTest, PickWithoutRowsOrPastTheTotalIsNull) {
    // The sole row is a guild quest, so there is no candidate and even a draw of 0 gives null.
    Quests("9,G,0,1,1,5,1,1,\n");
    EXPECT_EQ(GuildActivityQuestStaticData::GetNewQuest("", [](float) { return 0.0f; }), nullptr);
    Quests("1,A,0,1,0,1,1,1,\n");
    // With a total of 1, a draw of 1.5 still leaves 0.5 after the last row, so no row is reached.
    EXPECT_EQ(GuildActivityQuestStaticData::GetNewQuest("", [](float) { return 1.5f; }), nullptr);
    // A total of 0 gives the first row.
    Quests("1,A,0,1,0,0,1,1,\n2,B,0,1,0,0,1,1,\n");
    EXPECT_EQ(GuildActivityQuestStaticData::GetNewQuest("")->ID, 1);
}

TEST_F(GuildActivityQuestTablesTest, GuildQuestRotatesThroughTheGuildRows) {
    // Row 5 is a member quest: as the guild's quest it counts as absent.
    Quests("7,B,0,1,1,1,1,1,\n5,M,0,1,0,1,1,1,\n9,C,0,1,1,1,1,1,\n");
    struct Case {
        int now; // 0: no quest held
        int next;
    };
    // Guild rows in table order are 7 and 9. From 7 the next is 9, and from 9 it wraps to 7. A
    // member quest, an unknown ID or no quest at all starts over at 7.
    for (const Case c : {Case{9, 7}, Case{5, 7}, Case{7, 9}, Case{0, 7}, Case{42, 7}}) {
        Game::GuildActivityQuest_GuildInfo info;
        if (c.now) {
            // The ID is set by hand because constructing from an unknown one such as 42 would
            // leave StaticID at 0 and lose the case.
            info.NowQuest = std::make_shared<Game::GuildActivityQuestData>();
            info.NowQuest->StaticID = c.now;
        }
        info.CreateGuildQuest("");
        ASSERT_NE(info.NowQuest, nullptr) << c.now;
        EXPECT_EQ(info.NowQuest->StaticID, c.next) << c.now;
    }
    // Without guild rows the quest held stays.
    Quests("5,M,0,1,0,1,1,1,\n");
    Game::GuildActivityQuest_GuildInfo info;
    info.CreateGuildQuest("");
    EXPECT_EQ(info.NowQuest, nullptr);
}

TEST_F(GuildActivityQuestTablesTest, OfferListHoldsTheCountOfIndependentPicks) {
    Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nGuildActivityQuestCount,4,\n", true);
    Quests("1,A,0,1,0,1,1,1,\n2,B,0,1,0,1,1,1,\n");
    Game::GuildActivityQuest_GuildInfo info;
    // An old offer that has to go: if it were kept, the resulting list would begin with 2.
    info.Quests.push_back(std::make_shared<Game::GuildActivityQuestData>(2));
    // The total weight is 2. Both draws of 0.5 pick row 1, 5.0 leaves 3 and picks nothing, and 1.5
    // leaves 0.5 and then -0.5, picking row 2.
    const std::vector<float> draws = {0.5f, 0.5f, 5.0f, 1.5f};
    std::size_t used = 0;
    info.CreateNewMemberQuestList("", [&](float) { return draws[used++]; });
    // Four draws for a count of 4: a pick that finds nothing is not drawn again, so the offer can
    // be shorter than the configured count.
    EXPECT_EQ(used, 4u);
    std::vector<int> ids;
    for (const auto& quest : info.Quests)
        ids.push_back(quest->StaticID);
    // The third draw is past the total and adds nothing; the first row repeats.
    EXPECT_EQ(ids, std::vector<int>({1, 1, 2}));
}

TEST_F(GuildActivityQuestTablesTest, RewardMapsKeepTheFirstRankOfEachTypeAndDropOthers) {
    // Type 0 rows go to the guild map and type 1 rows to the world map. The third line starts at
    // rank 1 like the first of its type, so it is dropped although its range is wider.
    GuildActivityQuestRewardStaticData::InitStaticData(std::string(kRewardHeader) + "1,1,0,a,1,,0,,0,,0,,0,First\n"
                                                                                    "4,10,0,b,1,,0,,0,,0,,0,\n"
                                                                                    "1,3,0,c,1,,0,,0,,0,,0,Second\n"
                                                                                    "1,5,1,d,1,,0,,0,,0,,0,World\n"
                                                                                    "1,1,2,e,1,,0,,0,,0,,0,Dropped\n",
                                                       true);
    const auto& guild = GuildActivityQuestRewardStaticData::GuildStaticDataMap();
    ASSERT_EQ(guild.size(), 2u);
    // Entries are numbered from 0 in table order, not by rank: the row starting at rank 4 sits at
    // 1.
    EXPECT_EQ(guild[0]->RankString, "First");
    EXPECT_EQ(guild[1]->Rank, 4);
    const auto& world = GuildActivityQuestRewardStaticData::WorldStaticDataMap();
    ASSERT_EQ(world.size(), 1u);
    EXPECT_EQ(world[0]->RankString, "World");
    // The arguments are type, then rank. Rank 3 falls within the world row's 1 to 5, and rank 7
    // within the guild row's 4 to 10.
    EXPECT_EQ(GuildActivityQuestRewardStaticData::GetStaticData(1, 3)->RankString, "World");
    EXPECT_EQ(GuildActivityQuestRewardStaticData::GetStaticData(0, 7)->Rank, 4);
    // Rank 2 was covered only by the dropped line, and type 2 has no map. Both lookups answer a
    // blank row, not null, so the result can be read directly.
    EXPECT_TRUE(GuildActivityQuestRewardStaticData::GetStaticData(0, 2)->RankString.empty());
    EXPECT_TRUE(GuildActivityQuestRewardStaticData::GetStaticData(2, 1)->RankString.empty());
    // Unforced, a load keeps both maps while both hold rows.
    GuildActivityQuestRewardStaticData::InitStaticData(std::string(kRewardHeader) + "9,9,0,z,1,,0,,0,,0,,0,\n", false);
    // The text just given has a single guild row, so a size of 2 shows that it was not taken in.
    EXPECT_EQ(GuildActivityQuestRewardStaticData::GuildStaticDataMap().size(), 2u);
}

TEST_F(GuildActivityQuestTablesTest, RewardMapAddsRepeatedIdsAndSkipsEmptySlots) {
    GuildActivityQuestRewardStaticData row;
    // Slots 1 and 3 share an item and add up to 10 + 5 = 15. Slot 2 has an item but a count of 0,
    // and slot 4 a count but no item, so neither appears.
    row.ItemID_1 = "20";
    row.Count_1 = 10;
    row.ItemID_2 = "70";
    row.Count_2 = 0;
    row.ItemID_3 = "20";
    row.Count_3 = 5;
    row.Count_4 = 9;
    row.ItemID_5 = "65";
    row.Count_5 = 2;
    EXPECT_EQ(row.RewardMap(), (GuildActivityQuestRewardStaticData::Rewards{{"20", 15}, {"65", 2}}));
}

TEST_F(GuildActivityQuestTablesTest, IsInRankHoldsBothEnds) {
    GuildActivityQuestRewardStaticData row;
    row.Rank = 4;
    row.RankEnd = 10;
    // Tests each end and its outer neighbour: 4 and 10 are inside, 3 and 11 are not.
    for (const auto& [rank, in] : std::vector<std::pair<int, bool>>{{3, false}, {4, true}, {10, true}, {11, false}})
        EXPECT_EQ(row.IsInRank(rank), in) << rank;
}

TEST_F(GuildActivityQuestTablesTest, EqualScoresShareARank) {
    Game::GuildActivityQuestMemberRankData members;
    for (int score : {50, 80, 80, 20}) {
        members.List.push_back(std::make_shared<Game::GuildActivityQuest_MemberInfo>());
        members.List.back()->Score = score;
    }
    // Sorts the list in place, highest score first; the ranks are then read in that order.
    members.Sort();
    std::vector<int> scores, ranks;
    for (const auto& entry : members.List) {
        scores.push_back(entry->Score);
        ranks.push_back(members.RankOf(entry->Score));
    }
    EXPECT_EQ(scores, std::vector<int>({80, 80, 50, 20}));
    // A rank here equals one plus the number of higher scores, so ranks skip after a tie: the two
    // 80s share 1, and 50 comes third, not second.
    EXPECT_EQ(ranks, std::vector<int>({1, 1, 3, 4}));
    Game::GuildActivityQuestGuildRankData guilds;
    for (int score : {50, 40, 40, 30}) {
        guilds.List.push_back(std::make_shared<Game::GuildActivityQuest_GuildInfo>());
        guilds.List.back()->Score = score;
    }
    // The guild list ranks the same way: one score beats 40, giving 2, and three beat 30, giving
    // 4.
    EXPECT_EQ(guilds.RankOf(40), 2);
    EXPECT_EQ(guilds.RankOf(30), 4);
}

} // namespace
