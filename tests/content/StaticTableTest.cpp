#include <gtest/gtest.h>

#include <memory>
#include <string>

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

} // namespace static_table_test
