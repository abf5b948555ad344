/*
 * Checks the quest records and static tables without a server: completion, version switches, table
 * queries and the head frame for an achievement count. Each test loads its own small CSV table
 * through InitStaticData, which the records and queries then read by ID. Row and kHeader together
 * define the table's columns, Bits builds the account's switch text, and Ids turns a query's
 * result into plain numbers for comparison.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/BaseBitData.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"
#include "social/data/HeadFrameStaticData.h"
#include "support/client/ClientTest.h"

namespace quest_records_test {

using Game::QuestData;
using Game::QuestStaticData;

// The names must stay in the order in which Row writes its cells, since a row is only a run of
// commas and values.
constexpr const char* kHeader =
    "ID,MainType,TypeString,SortValue,Type,Value,Value2,GuideCondition_Stage,Condition,PreTasks,Title,Info,Days,Icon,"
    "Drop,VersionControl\n";

// One row: the columns a case varies, the rest blank.
std::string Row(int id, int kind, int value, int value2, const std::string& condition, int preTask = 0, int days = 0,
                const std::string& version = "", int group = 0) {
    // group goes to MainType and kind to Type. The doubled and tripled commas leave TypeString,
    // GuideCondition_Stage, Title, Info, Icon and Drop blank, so a dropped comma would move each
    // later value into the wrong column.
    return std::to_string(id) + "," + std::to_string(group) + ",,0," + std::to_string(kind) + "," +
           std::to_string(value) + "," + std::to_string(value2) + ",," + condition + "," + std::to_string(preTask) +
           ",,," + std::to_string(days) + ",,," + version + "\n";
}

// An empty list gives the text of a bit set with no switch on.
std::string Bits(const std::vector<int>& ids) {
    Game::BaseBitData bits;
    for (int id : ids)
        bits.SetIndex(id);
    return bits.BitString();
}

// Keeps the order of the rows, so a comparison with a fixed list checks the query's order too.
std::vector<int> Ids(const std::vector<std::shared_ptr<QuestStaticData>>& rows) {
    std::vector<int> ids;
    for (const auto& row : rows)
        ids.push_back(row->ID);
    return ids;
}

class QuestRecordsTest : public gc_test::ClientTest {};

// Whether a held value meets its row, and whether the row passes the account's switches, over one table of rows.
TEST_F(QuestRecordsTest, CompletionAndSwitchTestOfEachRow) {
    // kind to version describe the row, held and switches the account's side. complete and passes
    // are independent results: a row can fail its switches and still be complete, or the reverse.
    struct Case {
        const char* name;
        int kind;
        int value;
        int value2;
        const char* condition;
        const char* version;
        int held;
        std::vector<int> switches;
        bool complete;
        bool passes;
    };
    // The target is Value2 when it is not 0, otherwise Value: with 1001 and 5 the target is 5, so
    // 4 is short and 5 is enough. Under <= a held 0 completes kind 1 but not the rank kinds 56, 62
    // and 93, where 3 against a target of 10 does. Kinds 64 and 31 ignore the row's target: 64 is
    // complete at 6 and not at 5, and 31 is complete at 1 and not at 2.
    const std::vector<Case> cases = {
        {"target is Value without Value2", 18, 30, 0, ">=", "", 30, {}, true, true},
        {"one short of Value", 18, 30, 0, ">=", "", 29, {}, false, true},
        {"Value2 is the target, Value the key", 32, 1001, 5, ">=", "", 5, {}, true, true},
        {"a keyed value at the key is not the target", 32, 1001, 5, ">=", "", 1001, {}, true, true},
        {"a keyed value below Value2", 32, 1001, 5, ">=", "", 4, {}, false, true},
        {"<= at 0", 1, 10, 0, "<=", "", 0, {}, true, true},
        {"<= above the target", 1, 10, 0, "<=", "", 11, {}, false, true},
        {"<= at 0 of a guild boss rank", 56, 10, 0, "<=", "", 0, {}, false, true},
        {"<= at 0 of a world boss rank", 62, 10, 0, "<=", "", 0, {}, false, true},
        {"<= at 0 of a world boss cup", 93, 10, 0, "<=", "", 0, {}, false, true},
        {"<= at 3 of a guild boss rank", 56, 10, 0, "<=", "", 3, {}, true, true},
        {"== at the target", 1, 10, 0, "==", "", 10, {}, true, true},
        {"== past the target", 1, 10, 0, "==", "", 11, {}, false, true},
        {"kind 64 at 6 whatever the target", 64, 100, 0, ">=", "", 6, {}, true, true},
        {"kind 64 at 5", 64, 1, 0, ">=", "", 5, {}, false, true},
        {"kind 31 at 1", 31, 1001, 0, ">=", "", 1, {}, true, true},
        {"kind 31 at 2", 31, 1, 0, ">=", "", 2, {}, false, true},
        {"an unknown condition", 1, 10, 0, "=>", "", 10, {}, false, true},
        {"one switch on", 1, 10, 0, ">=", "12", 0, {12}, false, true},
        {"one switch off", 1, 10, 0, ">=", "12", 0, {14}, false, false},
        {"both switches needed", 1, 10, 0, ">=", "12-14", 0, {12}, false, false},
        {"an empty part between dashes is skipped", 1, 10, 0, ">=", "12--14", 0, {12, 14}, false, true},
        {"skipping the empty part still needs 14", 1, 10, 0, ">=", "12--14", 0, {12}, false, false},
        {"a part that is no number fails whatever the bits", 1, 10, 0, ">=", "12-x", 0, {12}, false, false},
        {"an empty text passes", 1, 10, 0, ">=", "", 0, {}, false, true},
    };
    std::string text = kHeader;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // IDs start at 1, and the lookup below adds the same 1.
        text += Row(static_cast<int>(i) + 1, c.kind, c.value, c.value2, c.condition, 0, 0, c.version);
    }
    QuestStaticData::InitStaticData(text, true);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        QuestData quest;
        quest.StaticID = static_cast<int>(i) + 1;
        quest.Value = c.held;
        const auto row = quest.QuestStaticData();
        ASSERT_TRUE(row);
        EXPECT_EQ(quest.IsComplated(), c.complete);
        EXPECT_EQ(row->CheckVersion(Bits(c.switches)), c.passes);
        // Setting and clearing the flag on one record shows that it decides only whether the
        // reward can be received, not whether the quest is complete.
        quest.Rewarded = true;
        EXPECT_EQ(quest.IsComplated(), c.complete) << "the reward plays no part";
        EXPECT_FALSE(quest.IsCanReceieve());
        quest.Rewarded = false;
        EXPECT_EQ(quest.IsCanReceieve(), c.complete);
    }
    QuestData orphan;
    orphan.StaticID = 999;
    // The large amount rules out that the record fails merely for being short of a target.
    orphan.Value = 1'000'000;
    EXPECT_FALSE(orphan.QuestStaticData());
    EXPECT_FALSE(orphan.IsComplated()) << "a record without a row is never complete";
}

TEST_F(QuestRecordsTest, TheTableQueriesSelectByGroupKindAndSwitch) {
    // Rows 2 to 4, 6, 8 and 9 name a pre-task. Rows 10 and 11 are of group 2 with a version text,
    // row 12 is of group 4, row 13 of group 5 and row 14 of group 6.
    const std::string text = std::string(kHeader) + Row(1, 34, 5, 0, ">=") + Row(2, 34, 20, 0, ">=", 1) +
                             Row(3, 34, 20, 0, ">=", 1, 1) + Row(4, 84, 10, 1, ">=", 5) + Row(5, 84, 1, 1, ">=") +
                             Row(6, 46, 1001, 50, ">=", 7) + Row(7, 46, 1001, 20, ">=") + Row(8, 11, 5, 0, ">=", 1) +
                             Row(9, 34, 5, 0, ">=", 99, 0, "3") + Row(10, 2, 100, 0, ">=", 0, 0, "CN1", 2) +
                             Row(11, 2, 100, 0, ">=", 0, 0, "CN2", 2) + Row(12, 33, 1, 2, ">=", 0, 0, "", 4) +
                             Row(13, 12, 1, 0, ">=", 0, 0, "", 5) + Row(14, 75, 5, 0, ">=", 0, 0, "", 6);
    QuestStaticData::InitStaticData(text, true);

    // Only row 2 has everything at once: a pre-task in the table, the same kind as that pre-task,
    // Days at 0 and a kind that is counted by reports. Each other row breaks one of these.
    const struct {
        int id;
        bool inherits;
        const char* why;
    } inherit[] = {
        {2, true, "a lasting counted quest after one of its kind"},
        {3, false, "a daily quest"},
        {4, false, "a client-computed kind"},
        {1, false, "no pre-task"},
        {6, false, "a damage rate"},
        {8, false, "a pre-task of another kind"},
        {9, false, "a pre-task the table lacks"},
    };
    for (const auto& c : inherit)
        EXPECT_EQ(QuestStaticData::GetQuestStaticData(c.id)->IsNeedInheritPreTask(), c.inherits) << c.why;

    EXPECT_EQ(QuestStaticData::GetQuestStaticData(2)->GetPreTaskStaticData()->ID, 1);
    EXPECT_FALSE(QuestStaticData::GetQuestStaticData(1)->GetPreTaskStaticData());
    EXPECT_EQ(Ids(QuestStaticData::GetAllQuests(Bits({}))), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14}))
        << "the switch row and the carnival rows (a version text is no switch id) fail";
    // Switch 3 lets row 9 in beside the 11 above.
    EXPECT_EQ(Ids(QuestStaticData::GetAllQuests(Bits({3}))).size(), 12u);
    EXPECT_EQ(Ids(QuestStaticData::GetAllCarnivalQuest("CN1")), (std::vector<int>{10}));
    // A version that is only the beginning of CN1 and CN2 selects neither.
    EXPECT_TRUE(QuestStaticData::GetAllCarnivalQuest("CN").empty());
    EXPECT_EQ(Ids(QuestStaticData::GetAllActivityQuest()), (std::vector<int>{12}));
    EXPECT_EQ(Ids(QuestStaticData::GetAllNewAccountQuests()), (std::vector<int>{13, 14}));
    // Row 9 is listed although its switch is not given: this query takes no switches.
    EXPECT_EQ(Ids(QuestStaticData::GetAllQuestsByType(34)), (std::vector<int>{1, 2, 3, 9}));
    // Row 3 has Days 1 and is left out of the count, 11 - 1 = 10. With switch 3 on, row 9 joins
    // and makes it 11.
    EXPECT_EQ(QuestStaticData::GetAllAchievementCount(Bits({})), 10) << "11 passing rows, one of them daily";
    EXPECT_EQ(QuestStaticData::GetAllAchievementCount(Bits({3})), 11);
}

TEST_F(QuestRecordsTest, TheHeadFrameOfAnAchievementCountIsTheLastRowBeforeTheFirstThatNeedsMore) {
    Game::HeadFrameStaticData::InitStaticData("ID,IconName,AchievementCount\n1,A,0\n2,B,2\n3,C,10\n", true);
    const struct {
        int count;
        const char* frame;
    } cases[] = {{-1, ""}, {0, "1"}, {1, "1"}, {2, "2"}, {9, "2"}, {10, "3"}, {500, "3"}};
    // A count of -1 is below even the first row's 0, so no row comes back and the ID is compared
    // as an empty text.
    for (const auto& c : cases) {
        const auto row = Game::HeadFrameStaticData::GetStaticDataByAchievementCount(c.count);
        EXPECT_EQ(row ? row->ID : "", c.frame) << c.count;
    }
    // The walk stops at the first row that needs more, even when a later row needs less.
    Game::HeadFrameStaticData::InitStaticData("ID,IconName,AchievementCount\n1,A,0\n2,B,10\n3,C,3\n", true);
    // Row 2 needs 10 and ends the walk at 5, so row 3 is not reached although it needs only 3.
    EXPECT_EQ(Game::HeadFrameStaticData::GetStaticDataByAchievementCount(5)->ID, "1");
}

} // namespace quest_records_test
