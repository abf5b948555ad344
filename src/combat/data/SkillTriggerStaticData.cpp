/*
 * Keeps two tables keyed by skill id and index, one for a skill's triggers and one for its visual
 * effects. A trigger reaches its skill in two ways: KeptSkillRow() holds a row for as long as the
 * id matches, while SkillRow() also looks it up again when the tables' generation changes. Both
 * keep shared ownership inside the trigger and hand out plain pointers, which callers must not
 * hold past a later call that replaces the kept row.
 */
#include "combat/data/SkillTriggerStaticData.h"

#include <algorithm>
#include <utility>

#include "combat/data/SkillStaticData.h"
#include "content/DataTable.h"
#include "content/RowKey.h"
#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(SkillTriggerStaticData, ENG_FIELD(SKILL_ID), ENG_FIELD(INDEX), ENG_FIELD(MISSILE_NAME),
                  ENG_FIELD(MISSILE_COUNT), ENG_FIELD(ANGLE), ENG_FIELD(BIND_TYPE), ENG_FIELD(DMG_RATE),
                  ENG_FIELD(DMG_CONSTANT), ENG_FIELD(DMG_MaxHpRate), ENG_FIELD(PROBABILITY), ENG_FIELD(STATUS_IDs),
                  ENG_FIELD(IS_CONTINUE), ENG_FIELD(FREQUENCY), ENG_FIELD(FLY_VALUE), ENG_FIELD(IRT_VALUE),
                  ENG_FIELD(WARNINGEFFECT), ENG_FIELD(DELAY_MSTIME), ENG_FIELD(IsOnlyBoss), ENG_FIELD(MaxDamageRate))
ENG_RECORD_DEFINE(SkillEffectTriggerStaticData, ENG_FIELD(SkillID), ENG_FIELD(Index), ENG_FIELD(Effect))

namespace {

using IndexKey = std::pair<std::string, int>;

// The pair keeps id and index apart, so lookups must pass both in this order.
StaticTable<SkillTriggerStaticData, IndexKey>& Triggers() {
    static StaticTable<SkillTriggerStaticData, IndexKey> rows(
        "StaticData/SKILL_TRIGGER",
        [](const SkillTriggerStaticData& row) { return IndexKey(row.SKILL_ID, row.INDEX); });
    return rows;
}

StaticTable<SkillEffectTriggerStaticData, IndexKey>& Effects() {
    static StaticTable<SkillEffectTriggerStaticData, IndexKey> rows(
        "StaticData/SkillEffectTriggerStaticData",
        [](const SkillEffectTriggerStaticData& row) { return IndexKey(row.SkillID, row.Index); });
    return rows;
}

} // namespace

void SkillTriggerStaticData::InitStaticData(std::string_view text, bool force) {
    Triggers().Fill(text, force);
}

std::shared_ptr<SkillTriggerStaticData> SkillTriggerStaticData::GetStaticData(const std::string& skillId, int index) {
    return Triggers().Find(IndexKey(skillId, index));
}

std::vector<std::shared_ptr<SkillTriggerStaticData>>
SkillTriggerStaticData::GetTriggerStaticDataList(const std::string& skillId) {
    std::vector<std::shared_ptr<SkillTriggerStaticData>> out;
    // This scans the whole table on each call; a caller that knows the index is better served by
    // GetStaticData().
    for (const auto& row : Triggers().Rows()) {
        if (row->SKILL_ID == skillId) out.push_back(row);
    }
    // Table order need not follow INDEX: rows 2, 0, 1 come out as 0, 1, 2. The stable sort leaves
    // rows of equal INDEX in table order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->INDEX < b->INDEX; });
    return out;
}

// Inside this class the plain name means this method, so the row type has to be written with
// Game:: in front.
std::shared_ptr<Game::SkillStaticData> SkillTriggerStaticData::SkillStaticData() const {
    KeptSkillRow();
    return _SkillStaticData;
}

const Game::SkillStaticData* SkillTriggerStaticData::KeptSkillRow() const {
    // A missing row is not remembered: while the pointer is null, each call asks the table again.
    if (!_SkillStaticData || !SameRowKey(_SkillStaticData->ID, SKILL_ID))
        _SkillStaticData = Game::SkillStaticData::GetStaticData(SKILL_ID);
    return _SkillStaticData.get();
}

const Game::SkillStaticData* SkillTriggerStaticData::SkillRow() const {
    // Every table's count (it changes with the skill table's), read inline.
    const std::uint64_t generation = StaticTableGeneration();
    // The starting generation is the largest 64-bit value, which makes the first call look the row
    // up. Unlike in KeptSkillRow(), a null result is kept too, until the id or the generation
    // changes.
    if (tableSkill_.generation != generation || !SameRowKey(tableSkill_.id, SKILL_ID)) {
        tableSkill_.row = Game::SkillStaticData::GetStaticData(SKILL_ID);
        tableSkill_.id = SKILL_ID;
        tableSkill_.generation = generation;
    }
    return tableSkill_.row.get();
}

const std::vector<std::string>& SkillTriggerStaticData::StatusList() const {
    if (!m_StatusList) {
        // Engaged before the loop so that a trigger without statuses caches an empty list and is
        // not split again.
        m_StatusList.emplace();
        for (auto& id : DataTable::SplitList(STATUS_IDs)) {
            if (!id.empty()) m_StatusList->push_back(std::move(id));
        }
    }
    return *m_StatusList;
}

void SkillEffectTriggerStaticData::InitStaticData(std::string_view text, bool force) {
    Effects().Fill(text, force);
}

std::shared_ptr<SkillEffectTriggerStaticData> SkillEffectTriggerStaticData::GetStaticData(const std::string& skillId,
                                                                                          int index) {
    // The effect's index is matched exactly, with no fallback to another index of the skill.
    return Effects().Find(IndexKey(skillId, index));
}

} // namespace Game
