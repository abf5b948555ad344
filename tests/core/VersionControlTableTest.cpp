/*
 * Checks that the switch table lists its rows in file order, finds a name by the first row with an
 * id, and starts empty in a new run. Rows are compared as one line of text, so a change of order,
 * type or description shows up in the same assertion. The table is static, so the loads within one
 * test build on each other.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/VersionControlStaticData.h"
#include "support/client/ClientTest.h"
#include "support/client/ShippedTables.h"

namespace version_control_table_test {

using Game::VersionControlStaticData;

// Puts a row in the form "ID:type=description", with the type as its number: the row 9,1,a becomes
// "9:1=a".
std::string SwitchRow(const VersionControlStaticData& row) {
    return row.ID + ":" + std::to_string(static_cast<int>(row.Type)) + "=" + row.Description;
}

class VersionControlTableTest : public gc_test::ClientTest {};

// The rows and names the table gives for the shipped table and for a table of repeats, as it gave them when it kept
// its rows in a list of its own.
TEST_F(VersionControlTableTest, EveryRowStaysInTableOrderAndAnIdNamesItsFirstRow) {
    ASSERT_EQ(gc_test::LoadShippedTable("VersionControl", &VersionControlStaticData::InitStaticData), 0u);
    EXPECT_EQ(gc_test::Listing(VersionControlStaticData::All(), SwitchRow),
              "1:0=UI_Version_GM 3:0=UI_Version_Guild 5:0=UI_Version_OpenURL 126:1=UI_Version_SignIn "
              "186:0=UI_Language_CHT 187:0=UI_Language_CHS 188:0=UI_Language_ENG 261:1=UI_Version_Event");
    EXPECT_EQ(VersionControlStaticData::GetVersionName("186"), "UI_Language_CHT");

    // The forced load replaces the shipped rows, which is why id 5 has no name further down. Both
    // rows with id 9 stay in the list, but the lookup gives the first.
    VersionControlStaticData::InitStaticData("ID,Type,Description\n9,1,a\n4,0,b\n9,0,c\n", true);
    EXPECT_EQ(gc_test::Listing(VersionControlStaticData::All(), SwitchRow), "9:1=a 4:0=b 9:0=c");
    EXPECT_EQ(VersionControlStaticData::GetVersionName("9"), "a");
    EXPECT_EQ(VersionControlStaticData::GetVersionName("5"), "");
    // Without force a table that already has rows ignores the new text, so id 5 stays unknown.
    VersionControlStaticData::InitStaticData("ID,Type,Description\n5,0,d\n", false);
    EXPECT_EQ(VersionControlStaticData::GetVersionName("5"), "");
}

// The first function fills the table and the second tells whether anything is left of it, through
// either the list or the lookup.
TEST_F(VersionControlTableTest, ANewRunFindsTheTableEmpty) {
    gc_test::ExpectEachNewRunEmpty(
        {{"switches", [] { VersionControlStaticData::InitStaticData("ID,Type,Description\n7,0,x\n", true); },
          [] {
              return !VersionControlStaticData::All().empty() || !VersionControlStaticData::GetVersionName("7").empty();
          }}});
}

} // namespace version_control_table_test
