#include "shops/NewStoreStaticData.h"

#include <map>

#include "character/TableRowReader.h"
#include "content/DataTable.h"

namespace Game {
namespace {

struct Table {
    std::map<std::string, std::shared_ptr<NewStoreStaticData>, std::less<>> byId;
    std::map<int, std::vector<std::shared_ptr<NewStoreStaticData>>> byType;
};

Table& TheTable() {
    static Table table;
    return table;
}

} // namespace

const std::vector<std::string>& NewStoreStaticData::ItemIDList() const {
    if (!itemIds_) itemIds_ = DataTable::SplitList(ItemIDs);
    return *itemIds_;
}

const std::vector<std::string>& NewStoreStaticData::FreeDiamodItemIDList() const {
    if (!freeDiamondItemIds_) freeDiamondItemIds_ = DataTable::SplitList(FreeDiamodItemIDs);
    return *freeDiamondItemIds_;
}

void NewStoreStaticData::InitStaticData(std::string_view text, bool force) {
    Table& table = TheTable();
    if (!table.byId.empty() && !force) return;
    table.byId.clear();
    table.byType.clear();
    std::vector<std::shared_ptr<NewStoreStaticData>> order;
    for (auto& row : TableRowReader::Read<NewStoreStaticData>(text)) {
        if (row->ID.empty()) continue;
        auto it = table.byId.find(row->ID);
        if (it != table.byId.end()) {
            for (auto& kept : order) {
                if (kept == it->second) kept = row;
            }
            it->second = row;
        } else {
            order.push_back(row);
            table.byId.emplace(row->ID, row);
        }
    }
    for (const auto& row : order)
        table.byType[row->Type].push_back(row);
}

void NewStoreStaticData::Clear() {
    TheTable().byId.clear();
    TheTable().byType.clear();
}

std::shared_ptr<NewStoreStaticData> NewStoreStaticData::GetStaticData(std::string_view id) {
    const auto& byId = TheTable().byId;
    const auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

const std::vector<std::shared_ptr<NewStoreStaticData>>* NewStoreStaticData::GetStaticDataList(EStoreType kind) {
    const auto& byType = TheTable().byType;
    const auto it = byType.find(static_cast<int>(kind));
    return it == byType.end() || it->second.empty() ? nullptr : &it->second;
}

} // namespace Game
