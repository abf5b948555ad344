/*
 * Keeps one row per character in a single shared table and hands rows out by character id.
 * InitStaticData has to fill the table before lookups can find anything; the id lists are split
 * only when a row is first asked for them.
 */
#include "items/data/DefaultSetStaticData.h"
#include "content/DataTable.h"

#include <unordered_map>

#include "content/StaticTable.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(DefaultSetStaticData, ENG_FIELD(CharacterID), ENG_FIELD(EquipItemID), ENG_FIELD(DropID))

namespace {

StaticTable<DefaultSetStaticData>& Rows() {
    static StaticTable<DefaultSetStaticData> rows("StaticData/DefaultSet",
                                                  [](const DefaultSetStaticData& row) { return row.CharacterID; });
    return rows;
}

std::vector<std::string> SplitDash(const std::string& text) {
    return DataTable::SplitList(text);
}

} // namespace

void DefaultSetStaticData::InitStaticData(std::string_view text, bool force) {
    auto& rows = Rows();
    // Without force, a filled table stays as it is, while a table that ended up empty is read
    // again on the next call.
    if (!rows.Empty() && !force) {
        return;
    }
    // Old rows must go first, or Contains would find them and reject their reloaded versions as
    // duplicates.
    rows.Clear();
    for (auto& row : DataTable::View(text).CreateDataObjectByTable<DefaultSetStaticData>()) {
        if (!rows.Contains(row->CharacterID)) {
            rows.Add(std::move(row));
        } else {
            // The table is keyed by character: the first row stays and the rest of the table still loads.
            eng::log::Error("StaticData/DefaultSet: character '{}' is listed again; the later row is ignored",
                            row->CharacterID);
        }
    }
}

std::shared_ptr<DefaultSetStaticData> DefaultSetStaticData::GetStaticData(const std::string& characterId) {
    return Rows().Get(characterId);
}

const std::vector<std::string>& DefaultSetStaticData::EquipItemIDs() const {
    // A null pointer means not split yet, so even an empty result is split once. Changing
    // EquipItemID after the first call does not alter the list.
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
