/*
 * Holds the level rows in one static LevelTable, which groups them by Group and finds them by
 * Level; this code adds the wording of the duplicate message and the per-row questions. IsMaxLevel
 * goes back to the table, so its answer depends on what is loaded at that moment and not on the
 * row alone.
 */
#include "character/data/CharacterLevelRefrenceStaticData.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "content/LevelTable.h"
#include "core/RunState.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(CharacterLevelRefrenceStaticData, ENG_FIELD(Group), ENG_FIELD(Level), ENG_FIELD(Exp),
                  ENG_FIELD(BasicAttributeID), ENG_FIELD(LevelRate))

namespace {

LevelTable<CharacterLevelRefrenceStaticData>& Table() {
    static LevelTable<CharacterLevelRefrenceStaticData> table{std::string(CharacterLevelRefrenceStaticData::TableName)};
    return table;
}

} // namespace

void CharacterLevelRefrenceStaticData::InitStaticData(std::string_view text, bool force) {
    Table().Fill(text, force, [](const CharacterLevelRefrenceStaticData& row) {
        eng::log::Error("CharacterLevelRefrence: level {} of group '{}' is listed twice; the first row is kept",
                        row.Level, row.Group);
    });
}

void CharacterLevelRefrenceStaticData::Clear() {
    Table().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kCharacterLevelRefrenceStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &CharacterLevelRefrenceStaticData::Clear);
} // namespace

std::vector<std::shared_ptr<CharacterLevelRefrenceStaticData>>
CharacterLevelRefrenceStaticData::GetStaticDataList(std::string_view group) {
    const auto* rows = Table().Group(group);
    // The caller gets its own vector of shared rows, so the list stays usable after Clear or a
    // forced reload.
    return rows ? *rows : std::vector<std::shared_ptr<CharacterLevelRefrenceStaticData>>{};
}

std::shared_ptr<CharacterLevelRefrenceStaticData>
CharacterLevelRefrenceStaticData::GetStaticData(std::string_view group, int level) {
    return Table().Get(group, level);
}

std::shared_ptr<AttributeStaticData> CharacterLevelRefrenceStaticData::AttributeStaticData() const {
    AttributeData sum;
    // Inside the class the plain name AttributeStaticData means this method, so the type needs the
    // Game:: prefix.
    sum.CalculateAttr(Game::AttributeStaticData::GetStaticData(BasicAttributeID), LevelRate);
    return std::move(sum).TakeRow();
}

bool CharacterLevelRefrenceStaticData::IsMaxLevel() const {
    // INT_MAX is tested first because Level + 1 would overflow. A gap also ends a group: with
    // levels 1, 2 and 4, both 2 and 4 count as the maximum.
    return Level == INT_MAX || Table().Find(Group, Level + 1) == nullptr;
}

} // namespace Game
