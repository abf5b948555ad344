/*
 * Rolls drops from small tables and checks the resulting counts. Each drop id in the main table
 * isolates one rule: chance or weighted picks, merging, tags, groups, switches, ranges or extra
 * rows. Most ranges have equal ends and certain rates, so exact results can be expected from a
 * random roller. The last tests cover the queries that list what a drop can give without rolling
 * it, and the parser of tag texts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/BaseBitData.h"
#include "engine/base/Log.h"
#include "items/ItemFixture.h"
#include "items/data/DropMainStaticData.h"

namespace {

using Game::DropMainStaticData;
using Counts = std::vector<int>;

// An id without a manager row, such as A, is rolled row by row by chance and merges its counts. A
// manager row with MainDropMax switches to that many weighted picks. DropRefrence is an item ID, a
// tag text or a list of groups, depending on DropType.
constexpr const char* kMain = "ID,DropType,DropRefrence,Rate,Count,Min,Max\n"
                              "A,Item,7001,1,1,2,2\n"     // chance mode, always passes
                              "W3,Item,7001,1,1,5,5\n"    // weighted x3, merge on
                              "W3Off,Item,7001,1,1,5,5\n" // weighted x3, merge off
                              "Zero,Item,7001,0,1,1,1\n"  // weighted, all rates 0
                              "Zero,Item,7002,0,1,1,1\n"
                              "Pick,Item,7001,0,1,1,1\n" // weighted: the rate-0 row is never picked
                              "Pick,Item,7002,1,1,1,1\n"
                              "Chance0,Item,7001,0,1,1,1\n"  // chance mode, rate 0
                              "TagAll,Tag,Gold-T2,1,4,5,9\n" // more picks than matching items
                              "Group,Drop,G_MISSING,1,1,0,0\n"
                              "Group2,Drop,G_ONE-G_ONE,1,2,0,0\n" // two groups, rolled twice
                              "Inverted,Item,7001,1,1,5,2\n"
                              "MissingItem,Item,9999,1,1,1,1\n"
                              "Gated,Item,7003,1,1,1,1\n"
                              "Bad,Weird,7001,1,1,1,1\n"
                              "OnOff_On,Item,7001,1,1,4,4\n"
                              "OnOff_Off,Item,7001,1,1,3,3\n"
                              "WithExtra,Item,7001,1,1,1,1\n"
                              "D_ITEM,Item,7001,1,1,1,1\n";
// The two G_MISSING items cannot be rolled, which makes the Group drop come out empty. G_ONE has a
// single item with a fixed count of 3, so its rolls are predictable.
constexpr const char* kGroup = "ITEM,GROUP,MINCOUNT,MAXCOUNT,PROBABILITY\n"
                               "8888,G_MISSING,1,1,1\n"
                               "8889,G_MISSING,1,1,2\n"
                               "7002,G_ONE,3,3,1\n";
constexpr const char* kManager = "ID,MainDropMax,IsMergeShow\n"
                                 "W3,3,true\n"
                                 "W3Off,3,false\n"
                                 "Zero,5,true\n"
                                 "Pick,20,true\n"
                                 "OnOff_Off,1,false\n";
// Of the three rows just the first can drop: the second needs a switch that the test leaves off
// and the third names no item in the table.
constexpr const char* kExtra = "ID,Item,MinCount,MaxCount,Probability,VersionControl\n"
                               "WithExtra,7002,2,2,1,\n"
                               "WithExtra,7004,1,1,1,30\n" // bit 30 is off
                               "WithExtra,9999,1,1,1,\n";  // missing item

class DropRollTest : public ::testing::Test {
protected:
    // Loads the four drop tables before each test. The item rows that the ids refer to come from
    // the shared item fixture.
    void SetUp() override { items_test::LoadDrops(kMain, kGroup, kManager, kExtra); }

    // Turns "item not rolled" into an empty list, so a comparison fails cleanly instead of
    // dereferencing null. The counts are copied, which lets callers pass a temporary roll result.
    static Counts CountsOf(const Game::DropRollResult& result, const std::string& id) {
        const auto* counts = result.Find(id);
        return counts ? *counts : Counts{};
    }
};

TEST_F(DropRollTest, RepeatedDropIdsRollIntoOneResult) {
    // A gives 2 each time, so naming it twice merges into one entry of 2 + 2 = 4.
    const auto result = DropMainStaticData::RandDropData("A-A", "", nullptr);
    ASSERT_EQ(result.Size(), 1u);
    EXPECT_EQ(CountsOf(result, "7001"), Counts{4});
}

TEST_F(DropRollTest, WeightedPicksRepeatTheRowAndMergeDecidesTheCounts) {
    EXPECT_EQ(CountsOf(DropMainStaticData::RandDropData("W3", "", nullptr), "7001"), Counts{15});
    // Three picks of 5 become 15 when merged and stay as 5, 5, 5 otherwise. The extra parentheses
    // keep the macro from splitting the braces at their commas.
    EXPECT_EQ(CountsOf(DropMainStaticData::RandDropData("W3Off", "", nullptr), "7001"), (Counts{5, 5, 5}));
}

TEST_F(DropRollTest, WeightedRowsOfRateZeroAreNeverPicked) {
    // Five picks are allowed, but the total weight is 0, so the roll ends empty instead of falling
    // back to some row.
    EXPECT_TRUE(DropMainStaticData::RandDropData("Zero", "", nullptr).Empty());
    const auto result = DropMainStaticData::RandDropData("Pick", "", nullptr);
    EXPECT_EQ(result.Find("7001"), nullptr);
    // Each of the 20 picks must land on the one row with a weight, and merging adds them up. A
    // single pick of 7001 would break both checks.
    EXPECT_EQ(CountsOf(result, "7002"), Counts{20});
}

TEST_F(DropRollTest, AChanceRowOfRateZeroPracticallyNeverPasses) {
    // One roll would prove little about a chance, so it is repeated; the assert stops at the first
    // drop.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(DropMainStaticData::RandDropData("Chance0", "", nullptr).Empty());
    }
}

TEST_F(DropRollTest, EmptyUnknownAndUnrollableIdsGiveNothing) {
    // The causes differ: no id, an unknown id, an item outside the table, a switch that is off, an
    // unknown DropType and a group without usable items.
    for (const char* ids : {"", "Nope", "MissingItem", "Gated", "Bad", "Group"}) {
        EXPECT_TRUE(DropMainStaticData::RandDropData(ids, "", nullptr).Empty()) << ids;
    }
}

TEST_F(DropRollTest, ASwitchGatedItemDropsWhenItsBitIsOn) {
    Game::BaseBitData bits;
    bits.SetIndex(12);
    EXPECT_EQ(CountsOf(DropMainStaticData::RandDropData("Gated", bits.BitString(), nullptr), "7003"), Counts{1});
}

TEST_F(DropRollTest, ATagRowWithMorePicksThanMatchesGivesEveryMatchWithItsCount) {
    const auto result = DropMainStaticData::RandDropData("TagAll", "", nullptr);
    ASSERT_EQ(result.Size(), 2u); // Gold-T2 matches 2001 and 2101
    // The count comes from the row's Count column, 4, and not from its range of 5 to 9. Four picks
    // over two matches do not repeat an item.
    EXPECT_EQ(CountsOf(result, "2001"), Counts{4});
    EXPECT_EQ(CountsOf(result, "2101"), Counts{4});
}

TEST_F(DropRollTest, TheIgnoreSetKeepsItemsOutOfTagAndGroupRolls) {
    const std::set<std::string> ignore{"2001", "7002"};
    const auto tag = DropMainStaticData::RandDropData("TagAll", "", &ignore);
    EXPECT_EQ(tag.Find("2001"), nullptr);
    // 7002 is all that Group2 can give, so ignoring it leaves the whole result empty.
    EXPECT_TRUE(DropMainStaticData::RandDropData("Group2", "", &ignore).Empty());
}

TEST_F(DropRollTest, GroupRowsAreRolledCountTimesForEachNamedGroup) {
    // Two named groups, each rolled twice for 3 items: 2 * 2 * 3 = 12.
    EXPECT_EQ(CountsOf(DropMainStaticData::RandDropData("Group2", "", nullptr), "7002"), Counts{12});
}

TEST_F(DropRollTest, AnInvertedRangeGivesItsLowestAndIsLogged) {
    int errors = 0;
    // The listener holds a reference to the local counter, so it must be removed before the
    // counter goes out of scope.
    const int listener = eng::log::AddListener([&errors](eng::log::Level level, std::string_view message) {
        if (level == eng::log::Level::Error && message.find("below lowest") != std::string_view::npos) {
            ++errors;
        }
    });
    const auto result = DropMainStaticData::RandDropData("Inverted", "", nullptr);
    eng::log::RemoveListener(listener);
    EXPECT_EQ(CountsOf(result, "7001"), Counts{5});
    EXPECT_EQ(errors, 1);
}

TEST_F(DropRollTest, AMergedCountIsFollowedByTheSeparateCountsOfALaterUnmergedDrop) {
    const auto result = DropMainStaticData::RandDropData("OnOff_On-OnOff_On-OnOff_Off-OnOff_Off", "", nullptr);
    // The merged ids add up to 4 + 4 = 8 in the first slot, and each unmerged roll then appends
    // its own 3. GetMergeData folds the slots into one total, 8 + 3 + 3 = 14.
    EXPECT_EQ(CountsOf(result, "7001"), (Counts{8, 3, 3}));
    EXPECT_EQ(DropMainStaticData::GetMergeData(result), (Game::DropAmounts{{"7001", 14}}));
}

TEST_F(DropRollTest, ExtraRowsFollowTheMainRowsAndRespectSwitchesAndMissingItems) {
    const auto result = DropMainStaticData::RandDropData("WithExtra", "", nullptr);
    ASSERT_EQ(result.Size(), 2u);
    // Entries keep the order in which items were first rolled, so the main row's item comes before
    // the extra one.
    EXPECT_EQ(result.Entries()[0].first, "7001");
    EXPECT_EQ(CountsOf(result, "7002"), Counts{2});
}

TEST_F(DropRollTest, TheSameSeedGivesTheSameRoll) {
    Game::MathHelper::Generator().Seed(99);
    const auto first = DropMainStaticData::RandDropData("TagAll-Group2-W3", "", nullptr);
    // The first roll advanced the shared generator, so it has to be seeded again right before the
    // second roll.
    Game::MathHelper::Generator().Seed(99);
    const auto second = DropMainStaticData::RandDropData("TagAll-Group2-W3", "", nullptr);
    EXPECT_EQ(first.Entries(), second.Entries());
}

TEST_F(DropRollTest, QueriesListAndFindWhatADropIdCanGive) {
    const auto items = DropMainStaticData::GetAllDropItems("Group2", "");
    // Group2 names G_ONE twice, yet its item is listed once.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->ID, "7002");
    EXPECT_EQ(DropMainStaticData::GetAllDropItems("TagAll", "").size(), 2u);
    EXPECT_TRUE(DropMainStaticData::GetAllDropItems("Nope", "").empty());

    EXPECT_TRUE(DropMainStaticData::IsContainsItem("Group2", "7002", ""));
    EXPECT_TRUE(DropMainStaticData::IsContainsItem("TagAll", "2101", ""));
    // This query can say yes where a roll gives nothing: with the same empty switch text, rolling
    // Gated comes out empty in the test above.
    EXPECT_TRUE(DropMainStaticData::IsContainsItem("Gated", "7003", "")) << "item rows skip the switch check";
    EXPECT_FALSE(DropMainStaticData::IsContainsItem("TagAll", "7001", ""));
    EXPECT_FALSE(DropMainStaticData::IsContainsItem("MissingItem", "9999", "")) << "not in the item table";
}

TEST(DropGroupTable, GroupsAreListedAsOneRunAndMissingGroupsAsNone) {
    items_test::LoadDrops(kMain, kGroup, kManager, kExtra);
    // The two lookups report a missing group differently: this one returns no value, while
    // GetStaticData returns an empty list.
    EXPECT_FALSE(Game::DropGroupStaticData::GetStaticListByGroup("nope").has_value());
    const auto runs = Game::DropGroupStaticData::GetStaticListByGroup("G_MISSING");
    ASSERT_TRUE(runs.has_value());
    // The outer list holds one run, and that run holds both rows of the group. The rows are kept
    // even though their items cannot be rolled.
    ASSERT_EQ(runs->size(), 1u);
    EXPECT_EQ(runs->front().size(), 2u);
    EXPECT_TRUE(Game::DropGroupStaticData::GetStaticData("nope").empty());
}

TEST(DropTagQuery, ParsesAlternativesAndTagsKeepingEmptyParts) {
    // A single bar separates alternatives and a dash separates tags. The double bar therefore
    // encloses an empty alternative, and the trailing dash leaves an empty tag after C.
    const auto q = DropMainStaticData::GetTagsByString("A-B||C-");
    EXPECT_EQ(q, (DropMainStaticData::TagQuery{{"A", "B"}, {""}, {"C", ""}}));
    EXPECT_EQ(DropMainStaticData::GetTagsByString(""), (DropMainStaticData::TagQuery{{""}}));
}

} // namespace
