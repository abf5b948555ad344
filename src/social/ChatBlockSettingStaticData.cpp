/*
 * Keeps ban lengths by report count in one shared table, filled from text and read by exact count
 * or as thresholds.
 */
#include "social/ChatBlockSettingStaticData.h"

#include <string>

#include "content/StaticTable.h"

namespace Game {

namespace {

StaticTable<ChatBlockSettingStaticData, int>& Table() {
    static StaticTable<ChatBlockSettingStaticData, int> table(
        std::string(ChatBlockSettingStaticData::TableName),
        [](const ChatBlockSettingStaticData& row) { return row.Reports; });
    return table;
}

} // namespace

void ChatBlockSettingStaticData::InitStaticData(std::string_view text, bool force) {
    Table().Fill(text, force);
}

void ChatBlockSettingStaticData::Clear() {
    Table().Clear();
}

std::shared_ptr<ChatBlockSettingStaticData> ChatBlockSettingStaticData::GetStaticData(int reports) {
    return Table().Find(reports);
}

const std::vector<std::shared_ptr<ChatBlockSettingStaticData>>& ChatBlockSettingStaticData::AllDatas() {
    return Table().Rows();
}

// The last row in table order that the count reaches wins, so rows must rise by Reports: with rows
// 3 (10 minutes) and 5 (60 minutes), a count of 4 gives 10 and a count of 2 gives 0.
int ChatBlockSettingStaticData::GetBanMinute(int reports) {
    int minutes = 0;
    for (const auto& row : Table().Rows())
        if (row->Reports <= reports) minutes = row->Minute;
    return minutes;
}

int ChatBlockSettingStaticData::GetMinBanReports() {
    const auto& rows = Table().Rows();
    return rows.empty() ? NoBanReports : rows.front()->Reports;
}

ENG_RECORD_DEFINE(ChatBlockSettingStaticData, ENG_FIELD(Reports), ENG_FIELD(Minute))

} // namespace Game
