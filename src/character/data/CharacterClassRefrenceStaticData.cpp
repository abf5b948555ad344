/*
 * Stores the class rows of the characters and answers lookups on them. The same row objects sit in
 * two containers, a table keyed by character and class for exact lookups, and groups that keep
 * each character's rows in table order for the positional ones. Both are filled and cleared
 * together, and the passive attributes and start statuses are worked out from a row's text on each
 * call.
 */
#include "character/data/CharacterClassRefrenceStaticData.h"

#include <climits>
#include <utility>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/TableRowReader.h"
#include "content/DataTable.h"
#include "content/RowGroups.h"
#include "content/StaticTable.h"
#include "core/RunState.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(CharacterClassRefrenceStaticData, ENG_FIELD(ID), ENG_FIELD(Class), ENG_FIELD(NowStars),
                  ENG_FIELD(LevelGroup), ENG_FIELD(StatusOnStart), ENG_FIELD(PassiveAttribute),
                  ENG_FIELD(PassiveInfoTitle), ENG_FIELD(PassiveInfo), ENG_FIELD(CostMoney), ENG_FIELD(FragmentID),
                  ENG_FIELD(FragmentCount), ENG_FIELD(ShowPercent), ENG_FIELD(Tags), ENG_FIELD(Attributes),
                  ENG_FIELD(Tags2), ENG_FIELD(Attributes2))

namespace {

using Row = CharacterClassRefrenceStaticData;
using ClassRows = std::vector<std::shared_ptr<Row>>;

// Keyed by (character, class); grouped by character in table order.
StaticTable<Row, std::pair<std::string, int>>& Table() {
    static StaticTable<Row, std::pair<std::string, int>> table(
        std::string(Row::TableName), [](const Row& row) { return std::pair(row.ID, row.Class); });
    return table;
}

RowGroups<Row>& Map() {
    static RowGroups<Row> groups;
    return groups;
}

// Null for a character without rows. The pointer leads into the groups, so it must not be kept
// across a fill or a clear.
const ClassRows* RowsOf(std::string_view characterId) {
    return Map().Find(std::string(characterId));
}

} // namespace

void CharacterClassRefrenceStaticData::InitStaticData(std::string_view text, bool force) {
    if (!Table().Empty() && !force) return;
    // A forced fill replaces everything: old rows left in place would win over the new ones as
    // duplicates in the check below.
    Clear();
    for (auto& row : TableRowReader::Read<CharacterClassRefrenceStaticData>(text)) {
        if (Table().Contains(std::pair(row->ID, row->Class))) {
            eng::log::Error("CharacterClassRefrence: class {} of character '{}' is listed twice; the first row is kept",
                            row->Class, row->ID);
            continue;
        }
        // The groups come first because the next line moves the shared pointer away, after which
        // row->ID can't be read.
        Map().Add(row->ID, row);
        Table().Add(std::move(row));
    }
}

void CharacterClassRefrenceStaticData::Clear() {
    Table().Clear();
    Map().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kCharacterClassRefrenceStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &CharacterClassRefrenceStaticData::Clear);
} // namespace

std::shared_ptr<CharacterClassRefrenceStaticData>
CharacterClassRefrenceStaticData::GetStaticData(std::string_view characterId, int cls) {
    return Table().Get(std::pair(std::string(characterId), cls));
}

std::vector<std::shared_ptr<CharacterClassRefrenceStaticData>>
CharacterClassRefrenceStaticData::CharacterClassDataMap(std::string_view roleId) {
    const auto* rows = RowsOf(roleId);
    // Gives a copy of the list, empty for an unknown role; the rows in it are still the shared
    // ones.
    return rows ? *rows : ClassRows{};
}

std::shared_ptr<CharacterClassRefrenceStaticData>
CharacterClassRefrenceStaticData::GetDefaultClassData(std::string_view characterId) {
    const auto* rows = RowsOf(characterId);
    // The first row in table order, whatever its Class number is.
    return rows && !rows->empty() ? rows->front() : nullptr;
}

std::shared_ptr<CharacterClassRefrenceStaticData>
CharacterClassRefrenceStaticData::GetFiveStarClassData(std::string_view characterId) {
    // With fewer than two rows there is no second to last: none, rather than a read before the first row.
    const auto* rows = RowsOf(characterId);
    // Counts by position, not by the Class or NowStars values: of six rows it gives index 4, of
    // two rows index 0.
    return rows && rows->size() >= 2 ? (*rows)[rows->size() - 2] : nullptr;
}

std::vector<std::shared_ptr<AttributeStaticData>>
CharacterClassRefrenceStaticData::PassiveAttributeStaticDatas() const {
    // The Game:: prefix is needed because the member function AttributeStaticData hides the type
    // of that name inside this class.
    std::vector<std::shared_ptr<Game::AttributeStaticData>> out;
    for (const auto& id : DataTable::SplitList(PassiveAttribute))
        out.push_back(Game::AttributeStaticData::GetStaticData(id));
    return out;
}

std::shared_ptr<AttributeStaticData> CharacterClassRefrenceStaticData::AttributeStaticData() const {
    // All passive rows go into one local sum with the factor 1, and the sum is given up when its
    // row is taken out.
    AttributeData sum;
    for (const auto& row : PassiveAttributeStaticDatas())
        sum.CalculateAttr(row, 1.0f);
    return std::move(sum).TakeRow();
}

bool CharacterClassRefrenceStaticData::IsMaxClass() const {
    // INT_MAX is tested first because Class + 1 would overflow there. Only the next number counts:
    // with classes 1, 2 and 4, class 2 is already a maximum.
    return Class == INT_MAX || GetStaticData(ID, Class + 1) == nullptr;
}

std::vector<std::string> CharacterClassRefrenceStaticData::StatusOnStartIDs() const {
    std::vector<std::string> out;
    for (auto& id : DataTable::SplitList(StatusOnStart)) {
        // Drops the empty entries of the split list, so a caller gets ids only.
        if (!id.empty()) out.push_back(std::move(id));
    }
    return out;
}

} // namespace Game
