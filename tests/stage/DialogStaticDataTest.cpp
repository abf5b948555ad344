/*
 * Feeds small comma-separated tables to the static dialog table and checks how rows are grouped
 * into shows, which rows are logged and left out, when a second fill takes effect, and how type
 * words and an empty dialog column are read. The table is static and outlasts a test, so each test
 * begins with a forced fill and the fixture leaves an empty table behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "stage/data/DialogStaticData.h"

namespace {

using Game::DialogStaticData;

// A dialog table text of rows given as (ID, ShowID, ShowType); the other columns are left out.
std::string DialogTable(const std::vector<std::vector<std::string>>& rows) {
    std::string text = "ID,ShowID,ShowType,Dialog\n";
    // A row needs at least its ID and ShowID; the ShowType may be missing. The last column stays
    // empty, so {"1", "A"} becomes "1,A,,".
    for (const auto& row : rows)
        text += row[0] + "," + row[1] + "," + (row.size() > 2 ? row[2] : "") + ",\n";
    return text;
}

std::vector<std::string> RowIds(const std::string& showId) {
    std::vector<std::string> ids;
    // An unknown show gives an empty list, just as a show without rows would, so the tests ask
    // GetShowData itself where the difference matters.
    if (const auto show = DialogStaticData::GetShowData(showId))
        for (const auto& row : show->DialogueDatas)
            ids.push_back(row->ID);
    return ids;
}

class DialogGroupingTest : public ::testing::Test {
protected:
    // The fill has to be forced, because an unforced one would keep the rows of the test.
    ~DialogGroupingTest() override { DialogStaticData::InitStaticData(DialogTable({}), true); }
};

TEST_F(DialogGroupingTest, RowsGroupIntoShowsByTheirShowIdInTableOrder) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> rows;
        std::vector<std::string> a, b;
    };
    // In the last case row 3 names A again after B, so A starts afresh: row 1 is dropped, and row
    // 4 with its empty id joins the new A.
    const Case cases[] = {
        {"an empty id continues the show", {{"1", "A"}, {"2", "A"}, {"3", ""}, {"4", "B"}}, {"1", "2", "3"}, {"4"}},
        {"a 0 id continues it too", {{"1", "A"}, {"2", "0"}, {"3", "B"}, {"4", "0"}}, {"1", "2"}, {"3", "4"}},
        {"an id that comes again replaces the earlier show",
         {{"1", "A"}, {"2", "B"}, {"3", "A"}, {"4", ""}},
         {"3", "4"},
         {"2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogStaticData::InitStaticData(DialogTable(c.rows), true);
        EXPECT_EQ(RowIds("A"), c.a);
        EXPECT_EQ(RowIds("B"), c.b);
        EXPECT_EQ(DialogStaticData::GetShowData("C"), nullptr);
    }
}

TEST_F(DialogGroupingTest, RowsBeforeTheFirstNamedShowAreLoggedAndBelongToNoShow) {
    // The capture has to exist before the fill, since the errors are logged while the rows are
    // read.
    eng::log::Capture log;
    // Rows 1 and 2 ask to continue a show when none has begun. Row 4 does the same after A and
    // joins it.
    DialogStaticData::InitStaticData(DialogTable({{"1", ""}, {"2", "0"}, {"3", "A"}, {"4", ""}}), true);
    EXPECT_EQ(RowIds("A"), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(DialogStaticData::GetShowData(""), nullptr);
    EXPECT_TRUE(log.HasError("Dialog row 1"));
    EXPECT_TRUE(log.HasError("Dialog row 2"));
}

TEST_F(DialogGroupingTest, AFilledTableIsKeptUnlessTheFillIsForced) {
    DialogStaticData::InitStaticData(DialogTable({{"1", "A"}}), true);
    // The unforced fill is ignored as a whole, not merged: B does not appear beside A. The forced
    // one further down replaces everything, so A disappears.
    DialogStaticData::InitStaticData(DialogTable({{"2", "B"}}), false);
    EXPECT_EQ(RowIds("A"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(DialogStaticData::GetShowData("B"), nullptr);
    DialogStaticData::InitStaticData(DialogTable({{"2", "B"}}), true);
    EXPECT_EQ(DialogStaticData::GetShowData("A"), nullptr);
    EXPECT_EQ(RowIds("B"), (std::vector<std::string>{"2"}));
}

TEST_F(DialogGroupingTest, ShowTypesMatchWholeWordsAndAnEmptyDialogReadsTheDefaultKey) {
    DialogStaticData::InitStaticData(DialogTable({{"1", "A", "BlackTitle"}, {"2", "", "Black-ShakeDialog"}, {"3", ""}}),
                                     true);
    const auto rows = DialogStaticData::GetShowData("A")->DialogueDatas;
    ASSERT_EQ(rows.size(), 3u);
    // "BlackTitle" begins with the shorter type's word but is a single word, while
    // "Black-ShakeDialog" splits at the hyphen into two. The comparison also minds upper and lower
    // case.
    EXPECT_FALSE(rows[0]->ContainsType(DialogStaticData::Black_ShowType));
    EXPECT_TRUE(rows[0]->ContainsType(DialogStaticData::BlackTitle_ShowType));
    EXPECT_TRUE(rows[1]->ContainsType(DialogStaticData::Black_ShowType));
    EXPECT_TRUE(rows[1]->ContainsType(DialogStaticData::ShakeDialog_ShowType));
    EXPECT_FALSE(rows[1]->ContainsType("black"));
    // An empty type column gives one empty word, not an empty list.
    EXPECT_EQ(rows[2]->ShowTypes(), (std::vector<std::string>{""}));
    EXPECT_EQ(rows[2]->Dialog, "Talk_");
}

} // namespace
