/*
 * Keeps each character's class rows in table order and answers lookups by class number or by
 * position in that order. Loading drops repeated classes, so a character and class pair names at
 * most one row. The instance methods turn a row's id lists into attribute rows, their sum or
 * status ids. IsMaxClass looks its own character up in the shared table again, so it depends on
 * the table being loaded.
 */
#include "character/CharacterClassRefrenceStaticData.h"

#include <climits>
#include <unordered_map>

#include "character/AttributeData.h"
#include "character/AttributeStaticData.h"
#include "character/TableRowReader.h"
#include "content/DataTable.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(CharacterClassRefrenceStaticData, ENG_FIELD(ID), ENG_FIELD(Class), ENG_FIELD(NowStars),
                  ENG_FIELD(LevelGroup), ENG_FIELD(StatusOnStart), ENG_FIELD(PassiveAttribute),
                  ENG_FIELD(PassiveInfoTitle), ENG_FIELD(PassiveInfo), ENG_FIELD(CostMoney), ENG_FIELD(FragmentID),
                  ENG_FIELD(FragmentCount), ENG_FIELD(ShowPercent), ENG_FIELD(Tags), ENG_FIELD(Attributes),
                  ENG_FIELD(Tags2), ENG_FIELD(Attributes2))

namespace {

using Rows = std::vector<std::shared_ptr<CharacterClassRefrenceStaticData>>;

std::unordered_map<std::string, Rows>& Map() {
    static std::unordered_map<std::string, Rows> map;
    return map;
}

const Rows* RowsOf(std::string_view characterId) {
    // The map is keyed by std::string, so the view is copied for the search. The returned pointer
    // is borrowed from the map and ends with Clear or a forced reload.
    const auto it = Map().find(std::string(characterId));
    return it == Map().end() ? nullptr : &it->second;
}

} // namespace

void CharacterClassRefrenceStaticData::InitStaticData(std::string_view text, bool force) {
    if (!Map().empty() && !force) return;
    Clear();
    for (auto& row : TableRowReader::Read<CharacterClassRefrenceStaticData>(text)) {
        // The list may be created here, but its first row can never be a repeat, so no character
        // is left with an empty list.
        auto& rows = Map()[row->ID];
        bool repeated = false;
        // Only rows already kept are compared: classes 1, 2, 2, 3 are stored as 1, 2, 3, and the
        // second 2 is logged.
        for (const auto& held : rows)
            repeated = repeated || held->Class == row->Class;
        if (repeated) {
            eng::log::Error("CharacterClassRefrence: class {} of character '{}' is listed twice; the first row is kept",
                            row->Class, row->ID);
            continue;
        }
        rows.push_back(std::move(row));
    }
}

void CharacterClassRefrenceStaticData::Clear() {
    Map().clear();
}

std::shared_ptr<CharacterClassRefrenceStaticData>
CharacterClassRefrenceStaticData::GetStaticData(std::string_view characterId, int cls) {
    if (const auto* rows = RowsOf(characterId)) {
        for (const auto& row : *rows) {
            if (row->Class == cls) return row;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<CharacterClassRefrenceStaticData>>
CharacterClassRefrenceStaticData::CharacterClassDataMap(std::string_view roleId) {
    const auto* rows = RowsOf(roleId);
    // The caller gets its own list, which a reload does not empty, though the row objects in it
    // are shared.
    return rows ? *rows : Rows{};
}

std::shared_ptr<CharacterClassRefrenceStaticData>
CharacterClassRefrenceStaticData::GetDefaultClassData(std::string_view characterId) {
    const auto* rows = RowsOf(characterId);
    // The default is the first row in the table, which need not be the one with the lowest Class.
    return rows && !rows->empty() ? rows->front() : nullptr;
}

std::shared_ptr<CharacterClassRefrenceStaticData>
CharacterClassRefrenceStaticData::GetFiveStarClassData(std::string_view characterId) {
    // With fewer than two rows there is no second to last: none, rather than a read before the first row.
    const auto* rows = RowsOf(characterId);
    // Position decides here, not the Class or NowStars value: of six rows this is the fifth, index
    // 4.
    return rows && rows->size() >= 2 ? (*rows)[rows->size() - 2] : nullptr;
}

std::vector<std::shared_ptr<AttributeStaticData>>
CharacterClassRefrenceStaticData::PassiveAttributeStaticDatas() const {
    std::vector<std::shared_ptr<Game::AttributeStaticData>> out;
    for (const auto& id : DataTable::SplitList(PassiveAttribute))
        out.push_back(Game::AttributeStaticData::GetStaticData(id));
    return out;
}

std::shared_ptr<AttributeStaticData> CharacterClassRefrenceStaticData::AttributeStaticData() const {
    AttributeData sum;
    // Each passive row goes in at weight 1, so an id listed twice is counted twice.
    for (const auto& row : PassiveAttributeStaticDatas())
        sum.CalculateAttr(row, 1.0f);
    return sum.AttributeStaticData();
}

bool CharacterClassRefrenceStaticData::IsMaxClass() const {
    // The INT_MAX test comes first because Class + 1 would overflow there. A gap in the numbers
    // also ends the climb: with classes 1, 2 and 4, class 2 already counts as the highest.
    return Class == INT_MAX || GetStaticData(ID, Class + 1) == nullptr;
}

std::vector<std::string> CharacterClassRefrenceStaticData::StatusOnStartIDs() const {
    std::vector<std::string> out;
    for (auto& id : DataTable::SplitList(StatusOnStart)) {
        // Empty pieces of the list are dropped, so callers receive only ids with text, in their
        // listed order.
        if (!id.empty()) out.push_back(std::move(id));
    }
    return out;
}

} // namespace Game
