/*
 * Checks the static progress rule of QuestManager, first one record at a time and then over a
 * whole list. Every case gives one row of a CSV quest table and one record that finds that row
 * through its StaticID. The first loop reports to each record by itself, then puts the held amount
 * back, so the list call starts from the same amounts. Case i has row ID i + 1 and list position
 * i, so a case inserted in the middle shifts the checks that go by position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "quests/QuestManager.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"
#include "support/client/ClientTest.h"

namespace quest_progress_rule_test {

using Game::QuestData;
using Game::QuestManager;
using QuestType = QuestManager::QuestType;

class QuestProgressRuleTest : public gc_test::ClientTest {};

// One report against one row and the value its record held: what the record holds after it and whether it took it.
TEST_F(QuestProgressRuleTest, AReportCountsOnRecordsOfItsKindByKeyAmountAndCondition) {
    // kind to condition fill the row, held is the record's amount before the call, report to
    // report2 are the call's arguments, and after and took are what it must leave and return.
    struct Case {
        const char* name;
        int kind;
        int value;
        int value2;
        const char* condition;
        int held;
        int report;
        int report1;
        int report2;
        int after;
        bool took;
    };
    // In the last case 2147483000 + 1000 would pass the largest 32-bit int, so the result stays at
    // 2147483647.
    const std::vector<Case> cases = {
        {"a keyed report at the row's key adds its amount", 32, 1001, 3, ">=", 0, 32, 1001, 1, 1, true},
        {"a keyed report for another key", 32, 1002, 3, ">=", 0, 32, 1001, 1, 0, false},
        {"an amount of 0", 1, 1000, 0, ">=", 10, 1, 0, 0, 10, false},
        {"an amount adds", 1, 1000, 0, ">=", 100, 1, 500, 0, 600, true},
        {"another kind", 2, 1000, 0, ">=", 100, 1, 500, 0, 100, false},
        {"a set kind under >= keeps a higher value", 91, 10, 0, ">=", 4, 91, 3, 0, 4, true},
        {"a set kind under >= rises", 91, 10, 0, ">=", 4, 91, 6, 0, 6, true},
        {"a set kind under <= falls", 91, 1, 0, "<=", 4, 91, 3, 0, 3, true},
        {"a set kind under <= keeps a lower value", 91, 1, 0, "<=", 4, 91, 6, 0, 4, true},
        {"a set kind under == takes the amount", 40, 10, 0, "==", 3, 40, 7, 0, 7, true},
        {"a keyed set kind takes the second value", 46, 1001, 80, ">=", 30, 46, 1001, 50, 50, true},
        {"== at its target takes nothing more", 1, 100, 0, "==", 100, 1, 5, 0, 100, false},
        {"== below its target counts", 1, 100, 0, "==", 50, 1, 5, 0, 55, true},
        {">= at its target keeps counting", 1, 100, 0, ">=", 100, 1, 5, 0, 105, true},
        {"a client-computed kind adds too", 84, 1, 5, ">=", 2, 84, 1, 1, 3, true},
        {"an addition stops at the 32-bit top", 1, 5, 0, ">=", 2'147'483'000, 1, 1000, 0, 2'147'483'647, true},
    };
    std::string text = "ID,Type,Value,Value2,Condition\n";
    for (std::size_t i = 0; i < cases.size(); ++i)
        text += std::to_string(i + 1) + "," + std::to_string(cases[i].kind) + "," + std::to_string(cases[i].value) +
                "," + std::to_string(cases[i].value2) + "," + cases[i].condition + "\n";
    Game::QuestStaticData::InitStaticData(text, true);

    QuestManager::QuestList all;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        auto quest = std::make_shared<QuestData>();
        quest->StaticID = static_cast<int>(i) + 1;
        quest->Value = c.held;
        EXPECT_EQ(
            QuestManager::ProcessQuestProgress(quest.get(), static_cast<QuestType>(c.report), c.report1, c.report2),
            c.took);
        EXPECT_EQ(quest->Value, c.after);
        // The list call below needs the amount from before the report.
        quest->Value = c.held;
        all.push_back(quest);
    }

    // The list form changes every record that takes the report and hands back exactly those.
    auto orphan = std::make_shared<QuestData>();
    // The table ends at row 16, so 999 finds no row.
    orphan->StaticID = 999;
    orphan->Value = 7;
    all.push_back(orphan);
    all.push_back(nullptr);
    const auto changed = QuestManager::ProcessQuestProgress(all, QuestType::GetMoney, 500, 0);
    // These are positions 2, 3, 12, 13 and 15. Position 11 is also of kind 1 but already sits at
    // its == target.
    ASSERT_EQ(changed.size(), 5u) << "the amount rows of kind 1 that can still count";
    for (const auto& quest : changed)
        EXPECT_EQ(quest->QuestStaticData()->Type, 1);
    // 100 held + 500 reported.
    EXPECT_EQ(all[3]->Value, 600);
    EXPECT_EQ(orphan->Value, 7) << "a record without a row is skipped";
    EXPECT_FALSE(QuestManager::ProcessQuestProgress(nullptr, QuestType::GetMoney, 1, 0));
}

} // namespace quest_progress_rule_test
