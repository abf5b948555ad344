#include "activities/ActivityStaticData.h"

#include "character/TableRowReader.h"

namespace Game {

std::map<std::string, std::shared_ptr<ActivityStaticData>, std::less<>>& ActivityStaticData::Map() {
    static std::map<std::string, std::shared_ptr<ActivityStaticData>, std::less<>> map;
    return map;
}

void ActivityStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Map(), text, force, [](const ActivityStaticData& row) { return row.ID; });
}

void ActivityStaticData::Clear() {
    Map().clear();
}

std::shared_ptr<ActivityStaticData> ActivityStaticData::GetStaticData(std::string_view id) {
    auto it = Map().find(id);
    return it == Map().end() ? nullptr : it->second;
}

void ActivityStaticData::MergeServerActivity(const std::vector<std::shared_ptr<ActivityStaticData>>& rows) {
    for (const auto& server : rows) {
        if (!server) continue;
        auto row = GetStaticData(server->ID);
        if (!row) continue;
        row->Count = server->Count;
        row->EndTime = server->EndTime;
        row->StoreEndTime = server->StoreEndTime;
        if (!server->Weeks.empty()) row->Weeks = server->Weeks;
    }
}

} // namespace Game
