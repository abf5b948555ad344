/*
 * Holds the price steps grouped by ID and picks the step for a given purchase number.
 * InitStaticData fills the groups that both lookups read.
 */
#include "shops/data/StorePriceRefrenceStaticData.h"

#include "character/data/TableRowReader.h"
#include "content/RowGroups.h"

namespace Game {
namespace {

RowGroups<StorePriceRefrenceStaticData>& Steps() {
    static RowGroups<StorePriceRefrenceStaticData> steps;
    return steps;
}

} // namespace

void StorePriceRefrenceStaticData::InitStaticData(std::string_view text, bool force) {
    // Filled groups stay unless forced; a forced load clears them first, so old steps don't mix
    // with the new.
    if (!Steps().Empty() && !force) return;
    Clear();
    for (auto& row : TableRowReader::Read<StorePriceRefrenceStaticData>(text)) {
        if (row->ID.empty()) continue;
        // Copied before the row is moved from, since the key must not depend on a pointer being
        // given away in the same call.
        const std::string group = row->ID;
        Steps().Add(group, std::move(row));
    }
}

void StorePriceRefrenceStaticData::Clear() {
    Steps().Clear();
}

const StorePriceRefrenceStaticData::List* StorePriceRefrenceStaticData::GetStaticDataList(std::string_view groupId) {
    return Steps().Find(std::string(groupId));
}

std::shared_ptr<StorePriceRefrenceStaticData> StorePriceRefrenceStaticData::GetStaticData(std::string_view groupId,
                                                                                          int inCount) {
    const List* steps = GetStaticDataList(groupId);
    if (!steps || steps->empty()) return nullptr;
    for (const auto& step : *steps)
        if (step->Count == inCount) return step;
    // Reached by any count without its own step: with steps 1, 2 and 3, purchase 7 pays the price
    // of step 3.
    return steps->back();
}

ENG_RECORD_DEFINE(StorePriceRefrenceStaticData, ENG_FIELD(ID), ENG_FIELD(Count), ENG_FIELD(Price))

} // namespace Game
