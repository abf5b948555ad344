/*
 * Loads the trigger rows into a static table and links each trigger to its skill through SKILL_ID.
 * The link is resolved at each call rather than stored, so the skill table must be loaded before
 * it is followed, but not before the triggers are loaded.
 */
#include "combat/SkillTriggerStaticData.h"

#include <unordered_map>

#include "combat/SkillStaticData.h"
#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(SkillTriggerStaticData, ENG_FIELD(ID), ENG_FIELD(SKILL_ID), ENG_FIELD(DMG_RATE),
                  ENG_FIELD(DMG_CONSTANT), ENG_FIELD(DMG_MaxHpRate), ENG_FIELD(MaxDamageRate))

namespace {
StaticTable<SkillTriggerStaticData>& Rows() {
    static StaticTable<SkillTriggerStaticData> rows("StaticData/SKILL_TRIGGER");
    return rows;
}
} // namespace

void SkillTriggerStaticData::InitStaticData(std::string_view text, bool force) {
    Rows().Fill(text, force);
}

std::shared_ptr<SkillTriggerStaticData> SkillTriggerStaticData::GetStaticData(const std::string& id) {
    return Rows().Get(id);
}

// The Game:: prefix is needed because inside this class the plain name SkillStaticData means this
// method, not the row type.
std::shared_ptr<Game::SkillStaticData> SkillTriggerStaticData::SkillStaticData() const {
    return Game::SkillStaticData::GetStaticData(SKILL_ID);
}

} // namespace Game
