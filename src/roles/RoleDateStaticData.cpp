#include "roles/RoleDateStaticData.h"

#include <unordered_map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(RoleDateStaticData, ENG_FIELD(ID), ENG_FIELD(DateGroup), ENG_FIELD(DateItem))

namespace {
std::unordered_map<std::string, std::shared_ptr<RoleDateStaticData>>& Map() {
    static std::unordered_map<std::string, std::shared_ptr<RoleDateStaticData>> map;
    return map;
}
} // namespace

void RoleDateStaticData::InitStaticData(std::string_view text, bool force) {
    if (!Map().empty() && !force) return;
    Clear();
    for (auto& row : TableRowReader::Read<RoleDateStaticData>(text))
        Map().try_emplace(std::to_string(row->ID), row);
}

void RoleDateStaticData::Clear() {
    Map().clear();
}

std::shared_ptr<RoleDateStaticData> RoleDateStaticData::GetStaticData(std::string_view roleId) {
    const auto it = Map().find(std::string(roleId));
    return it == Map().end() ? nullptr : it->second;
}

} // namespace Game
