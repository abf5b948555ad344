#include "roles/DateExpStaticData.h"

#include <map>
#include <unordered_map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(DateExpStaticData, ENG_FIELD(Group), ENG_FIELD(Level), ENG_FIELD(Exp))

namespace {
std::unordered_map<std::string, std::map<int, std::shared_ptr<DateExpStaticData>>>& Map() {
    static std::unordered_map<std::string, std::map<int, std::shared_ptr<DateExpStaticData>>> map;
    return map;
}
} // namespace

void DateExpStaticData::InitStaticData(std::string_view text, bool force) {
    if (!Map().empty() && !force) return;
    Clear();
    for (auto& row : TableRowReader::Read<DateExpStaticData>(text)) {
        if (!row->Group.empty()) Map()[row->Group].try_emplace(row->Level, row);
    }
}

void DateExpStaticData::Clear() {
    Map().clear();
}

std::vector<std::shared_ptr<DateExpStaticData>> DateExpStaticData::GetStaticDataList(std::string_view group) {
    std::vector<std::shared_ptr<DateExpStaticData>> out;
    const auto it = Map().find(std::string(group));
    if (it == Map().end()) return out;
    for (const auto& [level, row] : it->second)
        out.push_back(row);
    return out;
}

std::shared_ptr<DateExpStaticData> DateExpStaticData::GetStaticData(std::string_view group, int level) {
    const auto it = Map().find(std::string(group));
    if (it == Map().end()) return nullptr;
    const auto row = it->second.find(level);
    return row == it->second.end() ? nullptr : row->second;
}

int DateExpStaticData::GetExp(std::string_view group, int level) {
    const auto row = GetStaticData(group, level);
    return row ? row->Exp : 0;
}

bool DateExpStaticData::IsMaxLevel() const {
    const auto it = Map().find(Group);
    const auto count = it == Map().end() ? std::size_t{0} : it->second.size();
    return Level >= 0 && static_cast<std::size_t>(Level) >= count;
}

} // namespace Game
