#include "combat/SkillTriggerStaticData.h"

#include <unordered_map>

#include "character/TableRowReader.h"
#include "combat/SkillStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(SkillTriggerStaticData, ENG_FIELD(ID), ENG_FIELD(SKILL_ID), ENG_FIELD(DMG_RATE),
                  ENG_FIELD(DMG_CONSTANT), ENG_FIELD(DMG_MaxHpRate), ENG_FIELD(MaxDamageRate))

namespace {
std::unordered_map<std::string, std::shared_ptr<SkillTriggerStaticData>>& Rows() {
    static std::unordered_map<std::string, std::shared_ptr<SkillTriggerStaticData>> rows;
    return rows;
}
} // namespace

void SkillTriggerStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Rows(), text, force, [](const SkillTriggerStaticData& r) { return r.ID; });
}

std::shared_ptr<SkillTriggerStaticData> SkillTriggerStaticData::GetStaticData(const std::string& id) {
    const auto it = Rows().find(id);
    return it == Rows().end() ? nullptr : it->second;
}

std::shared_ptr<Game::SkillStaticData> SkillTriggerStaticData::SkillStaticData() const {
    return Game::SkillStaticData::GetStaticData(SKILL_ID);
}

} // namespace Game
