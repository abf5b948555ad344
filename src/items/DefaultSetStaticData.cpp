/*
 * Keeps the default sets in one map keyed by character id and splits a row's item and drop lists
 * when they are first asked for. InitStaticData fills the map; before that every lookup gives
 * null.
 */
#include "items/DefaultSetStaticData.h"
#include "content/DataTable.h"

#include <unordered_map>

#include "character/TableRowReader.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(DefaultSetStaticData, ENG_FIELD(CharacterID), ENG_FIELD(EquipItemID), ENG_FIELD(DropID))

namespace {

std::unordered_map<std::string, std::shared_ptr<DefaultSetStaticData>>& Rows() {
    static std::unordered_map<std::string, std::shared_ptr<DefaultSetStaticData>> rows;
    return rows;
}

std::vector<std::string> SplitDash(const std::string& text) {
    return DataTable::SplitList(text);
}

} // namespace

void DefaultSetStaticData::InitStaticData(std::string_view text, bool force) {
    auto& rows = Rows();
    // A filled table is kept unless force is set. An empty one counts as not loaded, so a later
    // call reads its text even without force.
    if (!rows.empty() && !force) {
        return;
    }
    rows.clear();
    for (auto& row : TableRowReader::Read<DefaultSetStaticData>(text)) {
        const auto [it, inserted] = rows.try_emplace(row->CharacterID, row);
        if (!inserted) {
            // The table is keyed by character: the first row stays and the rest of the table still loads.
            eng::log::Error("StaticData/DefaultSet: character '{}' is listed again; the later row is ignored",
                            row->CharacterID);
        }
    }
}

std::shared_ptr<DefaultSetStaticData> DefaultSetStaticData::GetStaticData(const std::string& characterId) {
    const auto it = Rows().find(characterId);
    return it == Rows().end() ? nullptr : it->second;
}

const std::vector<std::string>& DefaultSetStaticData::EquipItemIDs() const {
    // A null pointer means "not split yet", so an empty list is also remembered and not split
    // again. Once split, a later change to EquipItemID is not picked up. The returned reference
    // points into the row's own list, so the caller must keep the row alive while using it.
    if (!equipItemIds_) {
        equipItemIds_ = std::make_shared<std::vector<std::string>>(SplitDash(EquipItemID));
    }
    return *equipItemIds_;
}

const std::vector<std::string>& DefaultSetStaticData::DropIDs() const {
    if (!dropIds_) {
        dropIds_ = std::make_shared<std::vector<std::string>>(SplitDash(DropID));
    }
    return *dropIds_;
}

} // namespace Game
