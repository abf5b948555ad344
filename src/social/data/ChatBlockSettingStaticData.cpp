/*
 * Keeps the chat-ban rows in one process-wide table, keyed by report count, and answers how long a
 * ban is and where bans begin. InitStaticData has to fill it first; until then the ban is 0
 * minutes.
 */
#include "social/data/ChatBlockSettingStaticData.h"

#include <string>

#include "content/StaticTable.h"

namespace Game {

namespace {

StaticTable<ChatBlockSettingStaticData, int>& BlockSettingTable() {
    // Built on first use, so it exists whichever function is called first.
    static StaticTable<ChatBlockSettingStaticData, int> table(
        std::string(ChatBlockSettingStaticData::TableName),
        [](const ChatBlockSettingStaticData& row) { return row.Reports; });
    return table;
}

} // namespace

void ChatBlockSettingStaticData::InitStaticData(std::string_view text, bool force) {
    BlockSettingTable().Fill(text, force);
}

void ChatBlockSettingStaticData::Clear() {
    BlockSettingTable().Clear();
}

std::shared_ptr<ChatBlockSettingStaticData> ChatBlockSettingStaticData::GetStaticData(int reports) {
    return BlockSettingTable().Find(reports);
}

const std::vector<std::shared_ptr<ChatBlockSettingStaticData>>& ChatBlockSettingStaticData::AllDatas() {
    return BlockSettingTable().Rows();
}

int ChatBlockSettingStaticData::GetBanMinute(int reports) {
    int minutes = 0;
    for (const auto& row : BlockSettingTable().Rows())
        if (row->Reports <= reports) minutes = row->Minute;
    return minutes;
}

int ChatBlockSettingStaticData::GetMinBanReports() {
    const auto& rows = BlockSettingTable().Rows();
    return rows.empty() ? NoBanReports : rows.front()->Reports;
}

ENG_RECORD_DEFINE(ChatBlockSettingStaticData, ENG_FIELD(Reports), ENG_FIELD(Minute))

} // namespace Game
