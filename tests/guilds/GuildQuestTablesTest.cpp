/*
 * Checks the guild quest table, the daily draw, the item check and the daily reset on the client
 * side, with scripted draws and a manual clock in place of chance and real time. Tests load small
 * CSV tables through Rows or Group before they ask for quests, and the item check needs an item
 * table too, since tags come from there. An offer is a bit set indexed by quest id, which QuestIds
 * turns back into a list. The same bits in text form are what GuildAccountInfo keeps for offered
 * and finished quests.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/BaseBitData.h"
#include "core/TimeHelper.h"
#include "engine/core/Clock.h"
#include "guilds/GuildQuestRequest.h"
#include "guilds/data/GuildAccountInfo.h"
#include "guilds/data/GuildQuestStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "support/client/ClientTest.h"

namespace {

using Game::BaseBitData;
using Game::GuildQuestStaticData;

constexpr const char* kQuestHeader =
    "ID,ItemID,Tags,Count,DropID,Name,Description,Icon,Level,AccountMaxLevel,AccountMinLevel\n";

// The ids whose bits are set, ascending.
std::vector<int> QuestIds(const BaseBitData& bits) {
    // Each byte covers eight ids, so two bytes are scanned from 0 to 15 and {0x00, 0x02} gives
    // just 9.
    std::vector<int> ids;
    for (int i = 0; i < static_cast<int>(bits.Bytes.size()) * 8; ++i)
        if (bits.IsContainIndex(i)) ids.push_back(i);
    return ids;
}

// A draw that answers the scripted values in turn and counts what was asked of it.
struct DrawScript {
    std::vector<float> values;
    // Goes on counting past the end of the script, so a pick that asks for too many draws shows up
    // in the count.
    std::size_t used = 0;
    GuildQuestStaticData::Draw Draw() {
        // The returned function points back at this script, which must outlive it. Several calls
        // to Draw share one position in the values.
        return [this] {
            // Past the script the answer is a high draw, which in these small tables keeps a row
            // only when all the remaining ones are needed.
            const float r = used < values.size() ? values[used] : 0.999f;
            ++used;
            return r;
        };
    }
};

// Tables end with each test (a fresh set of client services).
class GuildQuestTablesTest : public gc_test::ClientTest {
protected:
    static void Rows(const std::string& rows) {
        // The forced load replaces rows that are already there; without it a second table in the
        // same test would be ignored.
        GuildQuestStaticData::InitStaticData(std::string(kQuestHeader) + rows, true);
    }
    // Rows of one group (level 1), ids 1..n, for accounts of level 1 to 50.
    static void Group(int n) {
        // In the header the maximum account level stands before the minimum, so the tail 1,50,1
        // reads as level 1, maximum 50, minimum 1.
        std::string rows;
        for (int id = 1; id <= n; ++id)
            rows += std::to_string(id) + ",,Equip,1,,,,,1,50,1\n";
        Rows(rows);
    }
};

// The name becomes part of the generated test name, so it must be unique and use only letters,
// digits and underscores.
struct DrawCase {
    const char* name;
    int eligible;
    std::vector<float> draws;
    std::vector<int> picked;
    // Draws the pick asks for before the group ends.
    std::size_t asked;
};
class GuildQuestDrawTest : public GuildQuestTablesTest, public ::testing::WithParamInterface<DrawCase> {};

// A row is kept when the draw is at most the picks still needed divided by the rows left.
// FiveMixed: 0.5 is above 2/5, so 1 is skipped; 0.3 is within 2/4, so 2 is kept; 0.9 is above 1/3,
// so 3 is skipped; 0.5 meets 1/2, so 4 is kept and the fifth draw is not asked for.
TEST_P(GuildQuestDrawTest, SelectionSamplingPicksTwoPerGroup) {
    const auto& param = GetParam();
    Group(param.eligible);
    DrawScript script{param.draws};
    EXPECT_EQ(QuestIds(GuildQuestStaticData::GetRandomQuestBitData(10, script.Draw())), param.picked);
    EXPECT_EQ(script.used, param.asked);
}

// With 3 rows the first is kept at r <= 2/3 (single precision), then the second at r <= 1/2.
INSTANTIATE_TEST_SUITE_P(
    Draws, GuildQuestDrawTest,
    ::testing::Values(DrawCase{"FiveHighDrawsTakeTheLastTwo", 5, {0.99f, 0.99f, 0.99f, 0.99f, 0.99f}, {4, 5}, 5},
                      DrawCase{"FiveLowDrawsStopAfterTwo", 5, {0.0f, 0.0f}, {1, 2}, 2},
                      DrawCase{"FiveMixed", 5, {0.5f, 0.3f, 0.9f, 0.5f}, {2, 4}, 4},
                      DrawCase{"OneRowIsAlwaysTaken", 1, {0.999f}, {1}, 1},
                      DrawCase{"FirstOfThreeAtTwoThirds", 3, {2.0f / 3.0f, 0.5f}, {1, 2}, 2},
                      DrawCase{"FirstOfThreeJustAboveTwoThirds", 3, {0.66667f, 0.0f}, {2, 3}, 3},
                      DrawCase{"SecondAtOneHalfThenNotAbove", 3, {0.1f, 0.50001f, 0.999f}, {1, 3}, 3},
                      DrawCase{"NoneEligibleTakesNoDraw", 0, {}, {}, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(GuildQuestTablesTest, EachGroupPicksOnItsOwnAndLevelsBoundTheOffer) {
    // Group 3 first in the table; group 1 holds one row above the account's level; empty level cells: 1 to 999.
    Rows("30,,Equip,1,,,,,3,,\n"
         "10,,Equip,1,,,,,1,,\n"
         "31,,Equip,1,,,,,3,,\n"
         "11,,Equip,1,,,,,1,,20\n"
         "32,,Equip,1,,,,,3,5,1\n");
    // Groups follow the order in which their level first appears in the table, not the numeric
    // order, so group 3 leads.
    ASSERT_EQ(GuildQuestStaticData::Groups().size(), 2u);
    EXPECT_EQ(GuildQuestStaticData::Groups()[0].first, 3);
    // Low draws take the first two eligible rows of each group.
    DrawScript low{std::vector<float>(8, 0.0f)};
    // Level 1 uses three draws: two for group 3 and one for row 10, since row 11 starts at level
    // 20. Level 999 then uses four, so seven of the eight scripted values are spent.
    EXPECT_EQ(QuestIds(GuildQuestStaticData::GetRandomQuestBitData(1, low.Draw())), std::vector<int>({10, 30, 31}));
    EXPECT_EQ(QuestIds(GuildQuestStaticData::GetRandomQuestBitData(999, low.Draw())),
              std::vector<int>({10, 11, 30, 31}));
    // High draws take the last two: row 32 (up to level 5) is eligible at 5.
    DrawScript high{std::vector<float>(8, 0.99f)};
    // Group 3 has three eligible rows here: 0.99 is above 2/3 and skips 30, after which both
    // remaining rows are needed.
    EXPECT_EQ(QuestIds(GuildQuestStaticData::GetRandomQuestBitData(5, high.Draw())), std::vector<int>({10, 31, 32}));
    DrawScript none;
    // Levels 0 and 1000 lie just outside the default range, so no row is eligible and the draw
    // function is not called.
    EXPECT_TRUE(QuestIds(GuildQuestStaticData::GetRandomQuestBitData(0, none.Draw())).empty());
    EXPECT_TRUE(QuestIds(GuildQuestStaticData::GetRandomQuestBitData(1000, none.Draw())).empty());
    EXPECT_EQ(none.used, 0u);
    const auto row = GuildQuestStaticData::GetStaticData(10);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->AccountMinLevel, 1);
    EXPECT_EQ(row->AccountMaxLevel, 999);
}

TEST_F(GuildQuestTablesTest, QuestNineIsBitOneOfTheSecondByte) {
    BaseBitData bits;
    bits.SetIndex(9);
    // Index 9 is byte 9 / 8 = 1 and bit 9 % 8 = 1, which is 0x02; the first byte is there only as
    // filler.
    EXPECT_EQ(bits.Bytes, (std::vector<std::uint8_t>{0x00, 0x02}));
    EXPECT_EQ(bits.BitString(), "AAI=");
    Game::GuildAccountInfo info;
    info.OpenQuests = "AAI=";
    info.Quests = "AAI=";
    // A quest can be donated when its bit is set in OpenQuests and clear in Quests. Here both are
    // set, so it counts as done.
    EXPECT_FALSE(info.CheckQuestFlagCanDonate(9));
    info.Quests.clear();
    EXPECT_TRUE(info.CheckQuestFlagCanDonate(9));
    // Nothing is done any more, but quest 1 is not in the offer.
    EXPECT_FALSE(info.CheckQuestFlagCanDonate(1));
}

TEST_F(GuildQuestTablesTest, OfferedRowsComeByLevelAndARepeatedIdReplacesItsRow) {
    // Level 2 comes first in the table, so Groups()[0] below is the group that holds id 5 twice.
    Rows("5,,Equip,1,,,,,2,,\n"
         "3,,Equip,1,,,,,1,,\n"
         "5,,Potion,1,,,,,2,,\n"
         "7,,Equip,1,,,,,1,,\n");
    BaseBitData open;
    for (const int id : {3, 5, 7})
        open.SetIndex(id);
    const auto rows = GuildQuestStaticData::GetGuildQuestStaticData(open);
    ASSERT_EQ(rows.size(), 3u);
    // Ids 3 and 7 share level 1, and their order between themselves is left open here.
    EXPECT_EQ(rows[0]->Level, 1);
    EXPECT_EQ(rows[1]->Level, 1);
    EXPECT_EQ(rows[2]->ID, 5);
    // The lookup by id gives the later of the two rows.
    EXPECT_EQ(rows[2]->Tags, "Potion");
    // The pick groups keep both rows of id 5 in table order.
    EXPECT_EQ(GuildQuestStaticData::Groups()[0].second.size(), 2u);
    // An unforced load keeps the rows.
    GuildQuestStaticData::InitStaticData(std::string(kQuestHeader) + "9,,Equip,1,,,,,1,,\n", false);
    EXPECT_EQ(GuildQuestStaticData::GetStaticData(9), nullptr);
    EXPECT_NE(GuildQuestStaticData::GetStaticData(3), nullptr);
}

class GuildQuestCheckTest : public GuildQuestTablesTest {
protected:
    // Quest 1 names a fixed item and also has a tag to fall back on; quest 2 has tags only, either
    // of which will do. Item tags come from the item table, so it is loaded as well.
    void SetUp() override {
        Game::ItemStaticData::InitStaticData("ID,TYPE,DropTag\n1901,25,Material\n1101,2,Equip\n1107,2,Equip-Boss\n"
                                             "51,5,Potion\n",
                                             true);
        Rows("1,1901,Equip,5,,,,,1,,\n"
             "2,,Equip-Boss|Potion,2,,,,,1,,\n");
    }
    // The uid names the bag entry and keys the cost map, while the static id finds the item's
    // table row.
    static std::shared_ptr<Game::ItemData> Line(const std::string& uid, const std::string& id, int count = 1) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = uid;
        item->_StaticID = id;
        item->Count = count;
        return item;
    }
};

TEST_F(GuildQuestCheckTest, FixedItemNeedsOneLineOfEnoughPiecesElseTheTagRuleHolds) {
    const auto fixed = GuildQuestStaticData::GetStaticData(1);
    EXPECT_TRUE(fixed->CheckQuest({Line("a", "1901", 5)}));
    EXPECT_FALSE(fixed->CheckQuest({Line("a", "1901", 4)}));
    // Nine pieces of another item are still one line, so they fail the fixed item and also the
    // count rule that wants five.
    EXPECT_FALSE(fixed->CheckQuest({Line("a", "1101", 9)}));
    // Takes what the quest asks for, 5 of the 9 pieces, not the whole line.
    EXPECT_EQ(fixed->GetCostItemMap({Line("a", "1901", 9)}), (std::map<std::string, int>{{"a", 5}}));
    // Two lines fall back to count and tags: five Equip lines are needed.
    EXPECT_FALSE(fixed->CheckQuest({Line("a", "1901", 5), Line("b", "1101")}));
    std::vector<std::shared_ptr<Game::ItemData>> equips;
    for (const char* uid : {"e1", "e2", "e3", "e4", "e5"})
        equips.push_back(Line(uid, "1101"));
    // No line holds item 1901, yet five Equip lines satisfy quest 1 through its tag.
    EXPECT_TRUE(fixed->CheckQuest(equips));
    EXPECT_EQ(fixed->GetCostItemMap(equips).size(), 5u);

    const auto tags = GuildQuestStaticData::GetStaticData(2);
    EXPECT_TRUE(tags->CheckQuest({Line("p", "51"), Line("b", "1107")}));
    EXPECT_FALSE(tags->CheckQuest({Line("p", "51")}));
    // Tags are compared whole: Equip does not pass for Equip-Boss.
    EXPECT_FALSE(tags->CheckQuest({Line("p", "51"), Line("e", "1101")}));
    // Item 9999 has no table row and so no tag to match.
    EXPECT_FALSE(tags->CheckQuest({Line("p", "51"), Line("x", "9999")}));
    // Under the tag rule a line costs one piece whatever its count, and a repeated uid leaves one
    // entry: neither 7 nor 2.
    EXPECT_EQ(tags->GetCostItemMap({Line("p", "51", 7), Line("p", "51", 7)}), (std::map<std::string, int>{{"p", 1}}));

    Game::GuildQuestRequest request;
    request.QuestID = 2;
    request.Add({Line("p", "51"), Line("b", "1107")});
    EXPECT_EQ(request.Items, (std::vector<std::string>{"p", "b"}));
    EXPECT_TRUE(request.CheckQuest({Line("p", "51"), Line("b", "1107")}));
    // The request finds its quest by id, so lines that passed a moment ago fail when no row has
    // that id.
    request.QuestID = 99;
    EXPECT_FALSE(request.CheckQuest({Line("p", "51"), Line("b", "1107")}));
}

TEST_F(GuildQuestTablesTest, TheDailyResetDrawsOnANewDayOrAnEmptyOffer) {
    Group(3);
    const auto day = eng::DateTime::FromYMDHMS(2026, 3, 10, 23, 0).value();
    // The manual clock runs on UTC while day is in game time, so the offset is taken off to make
    // the game clock read 23:00.
    engine->manualClock()->SetUtcNow(day.AddHours(-Game::TimeHelper::TimeZoneUtcOffset()));
    Game::GuildAccountInfo info;
    // 22 hours before 23:00 is 01:00 on the same date, so the day has not changed.
    info.QuestTime = day.AddHours(-22);
    info.OpenQuests = "Ag==";
    info.Quests = "Ag==";
    EXPECT_FALSE(info.ProcessResetFlag(10));
    EXPECT_EQ(info.Quests, "Ag==");
    // Emptying the offer is enough for a new draw on the same day, and that draw also clears the
    // finished quests.
    info.OpenQuests.clear();
    EXPECT_TRUE(info.ProcessResetFlag(10));
    EXPECT_TRUE(info.Quests.empty());
    EXPECT_EQ(QuestIds(info.OpenQuestBitData()).size(), 2u);
    EXPECT_EQ(info.QuestTime, Game::TimeHelper::NowTime());
    // Set again so that the next reset has something to clear.
    info.Quests = "Ag==";
    // 23:00 plus two hours is 01:00 on the next date. Only two hours have passed since the last
    // draw, so the calendar day decides, not a span of 24 hours.
    engine->manualClock()->SetUtcNow(day.AddHours(2 - Game::TimeHelper::TimeZoneUtcOffset()));
    EXPECT_TRUE(info.ProcessResetFlag(10));
    EXPECT_TRUE(info.Quests.empty());
}

} // namespace
