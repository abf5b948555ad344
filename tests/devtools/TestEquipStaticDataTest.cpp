/*
 * Checks the table of test equipment, which is filled from CSV text and asked for its items by
 * group. GetGroup returns the rows as they were read, or null for an unknown group, while
 * GetTestEquipList leaves out rows whose item is not in the item table and returns an empty list
 * instead of null. The rows are static, so the item table is loaded before each test and the
 * equipment rows are cleared after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/data/TestEquipStaticData.h"
#include "support/client/DemoTables.h"
#include "support/client/ShippedTables.h"

namespace {

using Game::TestEquipStaticData;

// Reduces rows to their item ids, so that one comparison covers both content and order.
std::vector<std::string> Items(const std::vector<std::shared_ptr<TestEquipStaticData>>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows)
        out.push_back(row->ItemID);
    return out;
}

// Over the demo item table.
class TestEquipStaticDataTest : public ::testing::Test {
protected:
    void SetUp() override { gc_test::LoadDemoTables(); }
    void TearDown() override { TestEquipStaticData::Clear(); }
};

TEST_F(TestEquipStaticDataTest, GroupsKeepTableOrderAndLeaveOutUnknownItems) {
    // Group A gets three rows with one of B between them: 1103, no-such-item and 1102. The list
    // gives 1103 and 1102 in table order, not sorted, while the raw group still counts three.
    TestEquipStaticData::InitStaticData("Group,ItemID,RedicalHead,RedicalTail\n"
                                        "A,1103,h,t\nB,1101,,\nA,no-such-item,,\nA,1102,,\n",
                                        true);
    EXPECT_EQ(Items(TestEquipStaticData::GetTestEquipList("A")), (std::vector<std::string>{"1103", "1102"}));
    ASSERT_NE(TestEquipStaticData::GetGroup("A"), nullptr);
    EXPECT_EQ(TestEquipStaticData::GetGroup("A")->size(), 3U);
    EXPECT_EQ(TestEquipStaticData::GetGroup("A")->front()->RedicalHead, "h");
    EXPECT_TRUE(TestEquipStaticData::GetTestEquipList("C").empty());
    // Held groups stay unless the fill is forced.
    TestEquipStaticData::InitStaticData("Group,ItemID\nC,1101\n", false);
    EXPECT_TRUE(TestEquipStaticData::GetTestEquipList("C").empty());
    TestEquipStaticData::InitStaticData("Group,ItemID\nC,1101\n", true);
    EXPECT_EQ(Items(TestEquipStaticData::GetTestEquipList("C")), (std::vector<std::string>{"1101"}));
    // A forced fill replaces the whole table instead of adding to it, so A is gone once only C was
    // read.
    EXPECT_EQ(TestEquipStaticData::GetGroup("A"), nullptr);
}

// The shipped groups, as the table gave them when it kept its rows in a map of its own.
TEST_F(TestEquipStaticDataTest, TheShippedGroupsKeepTheirItemsInTableOrder) {
    ASSERT_EQ(gc_test::LoadShippedTable("TESTITEM", &TestEquipStaticData::InitStaticData), 0u);
    EXPECT_EQ(gc_test::Listing(TestEquipStaticData::GetTestEquipList("Starter"),
                               [](const TestEquipStaticData& row) { return row.ItemID; }) +
                  " | " +
                  gc_test::Listing(TestEquipStaticData::GetTestEquipList("Elite"),
                                   [](const TestEquipStaticData& row) { return row.ItemID; }),
              "1101 1102 1103 | 1104");
}

TEST_F(TestEquipStaticDataTest, ANewRunFindsNoGroup) {
    // Takes a name, a step that fills the table and a probe that tells whether it is still filled.
    gc_test::ExpectEachNewRunEmpty(
        {{"test equipment", [] { TestEquipStaticData::InitStaticData("Group,ItemID\nA,1101\n", true); },
          [] { return TestEquipStaticData::GetGroup("A") != nullptr; }}});
}

} // namespace
