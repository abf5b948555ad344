#include "activities/ActivityStaticData.h"

#include "content/StaticTable.h"

namespace Game {

StaticTable<ActivityStaticData>& ActivityStaticData::Map() {
    static StaticTable<ActivityStaticData> table{std::string(TableName)};
    return table;
}

void ActivityStaticData::InitStaticData(std::string_view text, bool force) {
    Map().Fill(text, force);
}

void ActivityStaticData::Clear() {
    Map().Clear();
}

std::shared_ptr<ActivityStaticData> ActivityStaticData::GetStaticData(std::string_view id) {
    return Map().Get(id);
}

void ActivityStaticData::MergeServerActivity(const std::vector<std::shared_ptr<ActivityStaticData>>& rows) {
    for (const auto& server : rows) {
        if (!server) continue;
        auto row = Map().Find(server->ID);
        if (!row) continue;
        row->Count = server->Count;
        row->EndTime = server->EndTime;
        row->StoreEndTime = server->StoreEndTime;
        if (!server->Weeks.empty()) row->Weeks = server->Weeks;
    }
}

} // namespace Game
