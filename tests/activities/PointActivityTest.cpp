/*
 * Loads small CSV ladders into the static table of PointActivityStaticData and checks the lookups
 * made on it: the next rung, the next tagged rung, the rung now held, and the sorted list. The
 * table is shared by the whole process, so the first fixture fills it before each test and clears
 * it afterwards. Lookups hand back shared pointers that are null when no rung fits. The last two
 * tests use a client fixture instead, for the shipped table and for what a new run finds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/data/PointActivityStaticData.h"
#include "engine/base/Log.h"
#include "support/client/ClientTest.h"
#include "support/client/ShippedTables.h"

namespace {

using Game::PointActivityStaticData;

// The ladders: "L" of 100, 200 and 300 with only 300 tagged; "U" of 100 (tagged), 200 and 300 (untagged top);
// "D" with a second row of 200 points after the first.
constexpr const char* kLadders = "ID,Decrement,Point,ItemID,ItemNUM,Tag\n"
                                 "L,0,300,3,30,1\n"
                                 "L,0,100,1,10,0\n"
                                 "L,0,200,2,20,0\n"
                                 "U,0,100,1,1,1\n"
                                 "U,0,200,2,2,0\n"
                                 "U,0,300,3,3,0\n"
                                 ",0,400,4,4,1\n"
                                 "D,0,200,7,1,0\n"
                                 "D,0,200,8,1,1\n";

class PointActivityTest : public ::testing::Test {
protected:
    // The forced load replaces whatever rows another test left in the shared table.
    PointActivityTest() { PointActivityStaticData::InitStaticData(kLadders, true); }
    ~PointActivityTest() override { PointActivityStaticData::Clear(); }
    // The rung's points, or -1 for none.
    static int PointOf(const std::shared_ptr<PointActivityStaticData>& rung) { return rung ? rung->Point : -1; }
};

// One lookup: the activity, the points held, and the points of the rung expected from each of the
// three getters, with -1 where the getter returns null.
struct LadderCase {
    const char* id;
    int points;
    int next;
    int nextTagged;
    int now;
};

class PointLadderRuleTest : public PointActivityTest, public ::testing::WithParamInterface<LadderCase> {};

// Next is the lowest rung strictly above the points, or the top rung when none is above: L with
// 100 gives 200, L with 1000 gives 300. Now is the highest rung strictly below them, or the first
// rung when none is below: L with 300 gives 200, L with 0 gives 100. The tagged lookup skips
// untagged rungs and falls back to the top rung only if that one is tagged, so U with 150 gives
// null.
TEST_P(PointLadderRuleTest, NextTaggedAndNowRungsCompareStrictly) {
    const LadderCase& c = GetParam();
    EXPECT_EQ(PointOf(PointActivityStaticData::GetNextStaticData(c.id, c.points)), c.next);
    EXPECT_EQ(PointOf(PointActivityStaticData::GetNextStaticDataWithTag(c.id, c.points)), c.nextTagged);
    EXPECT_EQ(PointOf(PointActivityStaticData::GetNowStaticData(c.id, c.points)), c.now);
}

INSTANTIATE_TEST_SUITE_P(Ladders, PointLadderRuleTest,
                         ::testing::Values(LadderCase{"L", 0, 100, 300, 100}, LadderCase{"L", 100, 200, 300, 100},
                                           LadderCase{"L", 150, 200, 300, 100}, LadderCase{"L", 200, 300, 300, 100},
                                           LadderCase{"L", 300, 300, 300, 200}, LadderCase{"L", 1000, 300, 300, 300},
                                           // Beyond the only tagged rung, with an untagged top: no tagged rung is next.
                                           LadderCase{"U", 50, 100, 100, 100}, LadderCase{"U", 150, 200, -1, 100},
                                           LadderCase{"U", 500, 300, -1, 300},
                                           // An activity without a ladder.
                                           LadderCase{"NONE", 0, -1, -1, -1}));

TEST_F(PointActivityTest, TheLadderIsSortedByPointsAndRowsWithoutAnIdAreSkipped) {
    std::vector<int> points;
    // The rows of L stand in the CSV as 300, 100, 200, so this order can only come from sorting at
    // load.
    for (const auto& rung : PointActivityStaticData::GetStaticDataList("L"))
        points.push_back(rung->Point);
    EXPECT_EQ(points, (std::vector<int>{100, 200, 300}));
    // The row with 400 points has no ID and must not turn up as a ladder under the empty name.
    EXPECT_TRUE(PointActivityStaticData::GetStaticDataList("").empty());
    EXPECT_TRUE(PointActivityStaticData::GetStaticDataList("NONE").empty());
}

TEST_F(PointActivityTest, ASecondRungOfTheSamePointsKeepsTheFirstAndIsLogged) {
    std::vector<std::string> errors;
    const int listener = eng::log::AddListener([&](eng::log::Level level, std::string_view message) {
        if (level == eng::log::Level::Error) errors.emplace_back(message);
    });
    // The fixture loaded these rows before the listener existed, so they are loaded again to have
    // the duplicate logged while it listens. The listener writes to a local vector and is removed
    // before the first ASSERT, which could otherwise leave the test with the listener still
    // registered.
    PointActivityStaticData::InitStaticData(kLadders, true);
    eng::log::RemoveListener(listener);
    const auto ladder = PointActivityStaticData::GetStaticDataList("D");
    ASSERT_EQ(ladder.size(), 1u);
    // Item 7 belongs to the first of the two rows with 200 points; the second, with item 8, is
    // dropped.
    EXPECT_EQ(ladder[0]->ItemID, 7);
    // A single error also shows that the row without an ID is skipped with no error logged.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("D"), std::string::npos);
    EXPECT_NE(errors[0].find("200"), std::string::npos);
}

TEST_F(PointActivityTest, AFilledTableIsReadAgainOnlyWhenForced) {
    // Without force the text is ignored as a whole: X is not even added beside the ladders already
    // held.
    PointActivityStaticData::InitStaticData("ID,Decrement,Point,ItemID,ItemNUM,Tag\nX,0,5,1,1,0\n", false);
    EXPECT_EQ(PointActivityStaticData::GetStaticDataList("L").size(), 3u);
    EXPECT_TRUE(PointActivityStaticData::GetStaticDataList("X").empty());
    // A forced load replaces the table and does not merge into it, so L is gone once X is in.
    PointActivityStaticData::InitStaticData("ID,Decrement,Point,ItemID,ItemNUM,Tag\nX,0,5,1,1,0\n", true);
    EXPECT_TRUE(PointActivityStaticData::GetStaticDataList("L").empty());
    EXPECT_EQ(PointActivityStaticData::GetStaticDataList("X").size(), 1u);
}

// Does not derive from PointActivityTest, so the small ladders are not loaded here.
class ShippedPointActivityTest : public gc_test::ClientTest {};

// The shipped ladders, as the table gave them when it kept its rungs in maps of its own.
TEST_F(ShippedPointActivityTest, TheShippedLadderKeepsItsRungsByPoints) {
    ASSERT_EQ(gc_test::LoadShippedTable("PointActivity", &PointActivityStaticData::InitStaticData), 0u);
    // Each rung is written as points/item with "!" for a tagged one, so "300/64!" is the tagged
    // rung of 300 points that gives item 64.
    EXPECT_EQ(gc_test::Listing(PointActivityStaticData::GetStaticDataList("ACT_LIMIT_1"),
                               [](const PointActivityStaticData& rung) {
                                   return std::to_string(rung.Point) + "/" + std::to_string(rung.ItemID) +
                                          (rung.Tag ? "!" : "");
                               }),
              "100/1 200/50 300/64! 500/1901!");
}

TEST_F(ShippedPointActivityTest, ANewRunFindsNoLadder) {
    // The first function fills the table with a ladder A, the second tells whether A is still
    // there; a new run has to make the second one false.
    gc_test::ExpectEachNewRunEmpty(
        {{"ladders", [] { PointActivityStaticData::InitStaticData("ID,Point\nA,5\n", true); },
          [] { return !PointActivityStaticData::GetStaticDataList("A").empty(); }}});
}

} // namespace
