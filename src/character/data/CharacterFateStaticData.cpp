/*
 * Parses fate rows and files each one under its ID and again under its RoleID; both static
 * containers hold the same shared row. They are filled and cleared together, so a lookup by id and
 * a role's list stay in step. Attribute sums are not stored: each request goes through the id
 * index and looks the attribute rows up again.
 */
#include "character/data/CharacterFateStaticData.h"

#include <utility>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/TableRowReader.h"
#include "content/RowGroups.h"
#include "content/StaticTable.h"
#include "core/RunState.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(CharacterFateStaticData, ENG_FIELD(ID), ENG_FIELD(RoleID), ENG_FIELD(PartnerID),
                  ENG_FIELD(PartnerClass), ENG_FIELD(PartnerLevel), ENG_FIELD(Attribute), ENG_FIELD(Icon),
                  ENG_FIELD(Name), ENG_FIELD(Description))

namespace {

StaticTable<CharacterFateStaticData, int>& IdMap() {
    static StaticTable<CharacterFateStaticData, int> table(std::string(CharacterFateStaticData::TableName),
                                                           [](const CharacterFateStaticData& row) { return row.ID; });
    return table;
}

RowGroups<CharacterFateStaticData>& RoleMap() {
    static RowGroups<CharacterFateStaticData> groups;
    return groups;
}

} // namespace

void CharacterFateStaticData::InitStaticData(std::string_view text, bool force) {
    // Testing the id index alone is enough, because a row enters both containers or neither.
    if (!IdMap().Empty() && !force) return;
    Clear();
    for (auto& row : TableRowReader::Read<CharacterFateStaticData>(text)) {
        // The check comes before both additions, so a repeated ID cannot reach a role's list
        // either: if ID 7 appears for role A and then for role B, only A lists it.
        if (IdMap().Contains(row->ID)) {
            eng::log::Error("CharacterFate: fate {} is listed twice; the first row is kept", row->ID);
            continue;
        }
        IdMap().Add(row);
        RoleMap().Add(row->RoleID, row);
    }
}

void CharacterFateStaticData::Clear() {
    IdMap().Clear();
    RoleMap().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kCharacterFateStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &CharacterFateStaticData::Clear);
} // namespace

std::shared_ptr<CharacterFateStaticData> CharacterFateStaticData::GetStaticData(int fateId) {
    return IdMap().Get(fateId);
}

const std::vector<std::shared_ptr<CharacterFateStaticData>>*
CharacterFateStaticData::GetFateListByRole(std::string_view roleId) {
    return RoleMap().Find(std::string(roleId));
}

// Ids are not deduplicated, so {5, 5} adds the row of fate 5 twice; unknown ids add nothing.
std::shared_ptr<AttributeStaticData> CharacterFateStaticData::GetAllAttribute(const std::vector<int>& fateIds) {
    AttributeData sum;
    for (const int id : fateIds) {
        if (const auto row = GetStaticData(id))
            sum.CalculateAttr(Game::AttributeStaticData::GetStaticData(row->Attribute), 1.0f);
    }
    return std::move(sum).TakeRow();
}

} // namespace Game
