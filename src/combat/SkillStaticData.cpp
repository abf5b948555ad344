#include "combat/SkillStaticData.h"

#include <unordered_map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(SkillStaticData, ENG_FIELD(ID), ENG_FIELD(SKILL_NAME), ENG_FIELD(TYPEs), ENG_FIELD(LevelGroup))

namespace {
std::unordered_map<std::string, std::shared_ptr<SkillStaticData>>& Rows() {
    static std::unordered_map<std::string, std::shared_ptr<SkillStaticData>> rows;
    return rows;
}
} // namespace

void SkillStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Rows(), text, force, [](const SkillStaticData& r) { return r.ID; });
}

std::shared_ptr<SkillStaticData> SkillStaticData::GetStaticData(const std::string& id) {
    const auto it = Rows().find(id);
    return it == Rows().end() ? nullptr : it->second;
}

} // namespace Game
