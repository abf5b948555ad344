/*
 * Parses the fate rows into two indexes over the same row objects, one by fate id and one by role,
 * and sums the attributes of a list of fates. Both indexes are filled and cleared together, so a
 * row found through one is also in the other.
 */
#include "character/CharacterFateStaticData.h"

#include <unordered_map>

#include "character/AttributeData.h"
#include "character/AttributeStaticData.h"
#include "character/TableRowReader.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(CharacterFateStaticData, ENG_FIELD(ID), ENG_FIELD(RoleID), ENG_FIELD(PartnerID),
                  ENG_FIELD(PartnerClass), ENG_FIELD(PartnerLevel), ENG_FIELD(Attribute), ENG_FIELD(Icon),
                  ENG_FIELD(Name), ENG_FIELD(Description))

namespace {

std::unordered_map<int, std::shared_ptr<CharacterFateStaticData>>& IdMap() {
    static std::unordered_map<int, std::shared_ptr<CharacterFateStaticData>> map;
    return map;
}

std::unordered_map<std::string, std::vector<std::shared_ptr<CharacterFateStaticData>>>& RoleMap() {
    static std::unordered_map<std::string, std::vector<std::shared_ptr<CharacterFateStaticData>>> map;
    return map;
}

} // namespace

void CharacterFateStaticData::InitStaticData(std::string_view text, bool force) {
    // A load that gave no rows leaves the map empty, so the next call parses again even without
    // force.
    if (!IdMap().empty() && !force) return;
    Clear();
    for (auto& row : TableRowReader::Read<CharacterFateStaticData>(text)) {
        // The pointer is copied here because the role index still needs the row. A repeated id is
        // dropped before it reaches that index, which keeps the two maps in step.
        if (!IdMap().try_emplace(row->ID, row).second) {
            eng::log::Error("CharacterFate: fate {} is listed twice; the first row is kept", row->ID);
            continue;
        }
        RoleMap()[row->RoleID].push_back(std::move(row));
    }
}

void CharacterFateStaticData::Clear() {
    IdMap().clear();
    RoleMap().clear();
}

std::shared_ptr<CharacterFateStaticData> CharacterFateStaticData::GetStaticData(int fateId) {
    const auto it = IdMap().find(fateId);
    return it == IdMap().end() ? nullptr : it->second;
}

// The pointer leads into the role map, so it holds only until the next Clear or forced load.
const std::vector<std::shared_ptr<CharacterFateStaticData>>*
CharacterFateStaticData::GetFateListByRole(std::string_view roleId) {
    const auto it = RoleMap().find(std::string(roleId));
    return it == RoleMap().end() ? nullptr : &it->second;
}

std::shared_ptr<AttributeStaticData> CharacterFateStaticData::GetAllAttribute(const std::vector<int>& fateIds) {
    AttributeData sum;
    for (const int id : fateIds) {
        if (const auto row = GetStaticData(id))
            sum.CalculateAttr(Game::AttributeStaticData::GetStaticData(row->Attribute), 1.0f);
    }
    return sum.AttributeStaticData();
}

} // namespace Game
