#include "character/CharacterLevelRefrenceStaticData.h"

#include <climits>
#include <map>
#include <unordered_map>

#include "character/AttributeData.h"
#include "character/AttributeStaticData.h"
#include "character/TableRowReader.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(CharacterLevelRefrenceStaticData, ENG_FIELD(Group), ENG_FIELD(Level), ENG_FIELD(Exp),
                  ENG_FIELD(BasicAttributeID), ENG_FIELD(LevelRate))

namespace {

using Levels = std::map<int, std::shared_ptr<CharacterLevelRefrenceStaticData>>;

std::unordered_map<std::string, Levels>& Map() {
    static std::unordered_map<std::string, Levels> map;
    return map;
}

} // namespace

void CharacterLevelRefrenceStaticData::InitStaticData(std::string_view text, bool force) {
    if (!Map().empty() && !force) return;
    Clear();
    for (auto& row : TableRowReader::Read<CharacterLevelRefrenceStaticData>(text)) {
        if (row->Group.empty()) continue;
        const int level = row->Level;
        auto& levels = Map()[row->Group];
        if (!levels.try_emplace(level, row).second) {
            eng::log::Error("CharacterLevelRefrence: level {} of group '{}' is listed twice; the first row is kept",
                            level, row->Group);
        }
    }
}

void CharacterLevelRefrenceStaticData::Clear() {
    Map().clear();
}

std::vector<std::shared_ptr<CharacterLevelRefrenceStaticData>>
CharacterLevelRefrenceStaticData::GetStaticDataList(std::string_view group) {
    std::vector<std::shared_ptr<CharacterLevelRefrenceStaticData>> out;
    const auto it = Map().find(std::string(group));
    if (it == Map().end()) return out;
    for (const auto& [level, row] : it->second)
        out.push_back(row);
    return out;
}

std::shared_ptr<CharacterLevelRefrenceStaticData>
CharacterLevelRefrenceStaticData::GetStaticData(std::string_view group, int level) {
    const auto it = Map().find(std::string(group));
    if (it == Map().end()) return nullptr;
    const auto row = it->second.find(level);
    return row == it->second.end() ? nullptr : row->second;
}

std::shared_ptr<AttributeStaticData> CharacterLevelRefrenceStaticData::AttributeStaticData() const {
    AttributeData sum;
    sum.CalculateAttr(Game::AttributeStaticData::GetStaticData(BasicAttributeID), LevelRate);
    return sum.AttributeStaticData();
}

bool CharacterLevelRefrenceStaticData::IsMaxLevel() const {
    return Level == INT_MAX || GetStaticData(Group, Level + 1) == nullptr;
}

} // namespace Game
