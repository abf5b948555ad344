/*
 * Rolls the extra items that belong to a drop id. Rows are grouped by ID, so one drop id can own
 * several; a row must pass its version tests, then its own chance, before its amount is added to
 * the result. One roll can therefore give no item, one or several.
 */
#include "items/data/ExtraDropStaticData.h"

#include <unordered_map>

#include "character/data/SharedServices.h"
#include "content/RowGroups.h"
#include "core/BaseBitData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(ExtraDropStaticData, ENG_FIELD(ID), ENG_FIELD(Item), ENG_FIELD(MinCount), ENG_FIELD(MaxCount),
                  ENG_FIELD(Probability), ENG_FIELD(VersionControl))

namespace {
RowGroups<ExtraDropStaticData>& ExtraDropGroups() {
    static RowGroups<ExtraDropStaticData> rows;
    return rows;
}
} // namespace

void ExtraDropStaticData::InitStaticData(std::string_view inDataText, bool isForce) {
    if (!ExtraDropGroups().Empty() && !isForce) return;
    ExtraDropGroups().Fill(inDataText, [](const ExtraDropStaticData& row) { return row.ID; });
}

ExtraDropStaticData::RowList ExtraDropStaticData::GetExtraDrop(const std::string& inDropID) {
    const auto* group = ExtraDropGroups().Find(inDropID);
    return group ? *group : RowList{};
}

DropAmounts ExtraDropStaticData::RandExtraDropItem(const std::string& inDropID, std::string_view inVersionString) {
    return RandExtraDropItem(inDropID, BaseBitData(inVersionString));
}

DropAmounts ExtraDropStaticData::RandExtraDropItem(const std::string& inDropID, const BaseBitData& versionBits) {
    DropAmounts result;
    const auto* group = ExtraDropGroups().Find(inDropID);
    if (!group) {
        return result;
    }
    for (const auto& row : *group) {
        int bit = 0;
        // The conversion must come before IsContainIndex, which reads the bit it fills. An empty
        // text sets no condition.
        if (!row->VersionControl.empty() &&
            eng::reflect::SetFromText(eng::reflect::TypeOf<int>(), &bit, row->VersionControl) &&
            !versionBits.IsContainIndex(bit)) {
            continue;
        }
        const auto item = row->ItemStaticData();
        if (!item || !item->CheckVersion(versionBits)) {
            continue;
        }
        // Drawn per row and only after the version tests, so the chances of a group need not add
        // up to 1. With Probability 0.25 a draw of 0.2 gives the item and 0.3 does not.
        const float u = SharedServices::RandomFloat(0, 1);
        if (u <= row->Probability) {
            const int amount =
                DropRollResult::RollAmount(row->MinCount, row->MaxCount, "StaticData/ExtraDrop " + row->ID);
            DropRollResult::AddAmount(result, row->Item, amount);
        }
    }
    return result;
}

// Inside the class the plain name means this method, so the type needs its namespace.
std::shared_ptr<ItemStaticData> ExtraDropStaticData::ItemStaticData() const {
    return Game::ItemStaticData::GetStaticData(Item);
}

} // namespace Game
