#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/LevelTable.h"
#include "content/StaticTable.h"
#include "engine/base/Log.h"
#include "engine/reflect/Reflect.h"

namespace static_table_test {

struct Row {
    std::string ID;
    int Level = 0;
};
ENG_RECORD(Row, ENG_FIELD(ID), ENG_FIELD(Level))

std::vector<std::string> Ids(const Game::StaticTable<Row>& table) {
    std::vector<std::string> ids;
    for (const auto& row : table.Rows())
        ids.push_back(row->ID + ":" + std::to_string(row->Level));
    return ids;
}

TEST(StaticTableTest, ALaterRowOfAKeyReplacesTheEarlierOneInItsPlace) {
    Game::StaticTable<Row> table("StaticData/Test");
    table.Fill("ID,Level\nB,1\nA,2\nB,3\n", false);
    EXPECT_EQ(Ids(table), (std::vector<std::string>{"B:3", "A:2"}));
    EXPECT_EQ(table.Find("A")->Level, 2);
}

TEST(StaticTableTest, AFilledTableIsFilledAgainOnlyWhenForced) {
    Game::StaticTable<Row> table("StaticData/Test");
    table.Fill("ID,Level\nA,1\n", false);
    table.Fill("ID,Level\nC,5\n", false);
    EXPECT_EQ(Ids(table), (std::vector<std::string>{"A:1"}));
    table.Fill("ID,Level\nC,5\n", true);
    EXPECT_EQ(Ids(table), (std::vector<std::string>{"C:5"}));
    EXPECT_EQ(table.Find("A"), nullptr);
}

TEST(StaticTableTest, GetLogsAMissingRowOnceAndFindNever) {
    Game::StaticTable<Row> table("StaticData/Test");
    table.Fill("ID,Level\nA,1\n", false);
    eng::log::Capture log;
    EXPECT_EQ(table.Find("Z"), nullptr);
    EXPECT_EQ(log.Count(eng::log::Level::Warning), 0u);
    EXPECT_EQ(table.Get("Z"), nullptr);
    EXPECT_EQ(table.Get("Z"), nullptr);
    EXPECT_EQ(log.Count(eng::log::Level::Warning), 1u);
    EXPECT_TRUE(log.Contains(eng::log::Level::Warning, "StaticData/Test"));
}

TEST(StaticTableTest, AKeyFunctionChoosesTheKey) {
    Game::StaticTable<Row, int> table("StaticData/Test", [](const Row& row) { return row.Level; });
    table.Fill("ID,Level\nA,7\nB,9\n", false);
    EXPECT_EQ(table.Get(9)->ID, "B");
}

TEST(StaticTableTest, ATextKeyIsFoundByAViewAndAnEmptyKeyIsNotLogged) {
    Game::StaticTable<Row> table("StaticData/Test");
    table.Fill("ID,Level\nAB,1\n", false);
    const std::string text = "xABx";
    EXPECT_EQ(table.Get(std::string_view(text).substr(1, 2))->Level, 1);
    EXPECT_FALSE(table.Contains(std::string_view(text).substr(0, 2)));
    eng::log::Capture log;
    EXPECT_EQ(table.Get(std::string_view()), nullptr);
    EXPECT_EQ(log.Count(eng::log::Level::Warning), 0u);
}

TEST(StaticTableTest, ATwoPartKeyTellsRowsApartByBothParts) {
    Game::StaticTable<Row, std::pair<std::string, int>> table(
        "StaticData/Test", [](const Row& row) { return std::pair(row.ID, row.Level); });
    table.Fill("ID,Level\nA,1\nA,2\nB,1\nA,1\n", false);
    EXPECT_EQ(table.Size(), 3u);
    EXPECT_NE(table.Find(std::pair(std::string("A"), 2)), nullptr);
    EXPECT_EQ(table.Find(std::pair(std::string("B"), 2)), nullptr);
    eng::log::Capture log;
    EXPECT_EQ(table.Get(std::pair(std::string("B"), 2)), nullptr);
    EXPECT_TRUE(log.Contains(eng::log::Level::Warning, "B/2"));
}

TEST(StaticTableTest, AFillHandsEachRowToTheSideIndexOnlyWhenItFills) {
    Game::StaticTable<Row> table("StaticData/Test");
    std::vector<std::string> seen;
    auto note = [&seen](const auto& row) { seen.push_back(row->ID); };
    EXPECT_TRUE(table.Fill("ID,Level\nA,1\nB,2\n", false, note));
    EXPECT_FALSE(table.Fill("ID,Level\nC,3\n", false, note));
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B"}));
}

struct LevelRow {
    std::string Group;
    int Level = 0;
    int Exp = 0;
};
ENG_RECORD(LevelRow, ENG_FIELD(Group), ENG_FIELD(Level), ENG_FIELD(Exp))

TEST(LevelTableTest, KeepsTheFirstRowOfALevelAndListsEachGroupByLevel) {
    Game::LevelTable<LevelRow> table("StaticData/Levels");
    std::vector<int> repeats;
    table.Fill("Group,Level,Exp\ng,3,30\ng,1,10\n,1,99\nh,1,5\ng,1,11\ng,2,20\n", false,
               [&repeats](const LevelRow& row) { repeats.push_back(row.Exp); });
    EXPECT_EQ(repeats, (std::vector<int>{11}));
    ASSERT_NE(table.Group("g"), nullptr);
    std::vector<int> exps;
    for (const auto& row : *table.Group("g"))
        exps.push_back(row->Exp);
    EXPECT_EQ(exps, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(table.Get("g", 1)->Exp, 10);
    EXPECT_EQ(table.Find("", 1), nullptr); // a row without a group is dropped
    EXPECT_EQ(table.Group("none"), nullptr);
}

} // namespace static_table_test
