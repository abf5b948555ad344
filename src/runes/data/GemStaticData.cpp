/*
 * Reads gem rows through one shared StaticTable keyed by GemID, and resolves a gem's attribute
 * group into an attribute row on request.
 */
#include "runes/data/GemStaticData.h"

#include "character/data/AttributeGroupStaticData.h"
#include "character/data/AttributeStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GemStaticData, ENG_FIELD(GemID), ENG_FIELD(Color), ENG_FIELD(Icon), ENG_FIELD(AttributeGroup),
                  ENG_FIELD(IsGeneric), ENG_FIELD(RemoveCost), ENG_FIELD(UpgradeItemID), ENG_FIELD(MoneyCost))

StaticTable<GemStaticData>& GemStaticData::Table() {
    static StaticTable<GemStaticData> table(std::string{TableName}, [](const GemStaticData& row) { return row.GemID; });
    return table;
}

void GemStaticData::InitStaticData(std::string_view text, bool force) {
    Table().Fill(text, force);
}

std::shared_ptr<GemStaticData> GemStaticData::GetStaticData(const std::string& id) {
    return Table().Find(id);
}

std::shared_ptr<AttributeStaticData> GemStaticData::AttributeStaticData() const {
    auto row = AttributeGroupStaticData::GetAttributeStaticData(AttributeGroup);
    // The fallback is a new blank row for each call, so callers can read attributes without a null
    // check. The Game:: prefix is needed because the method's own name hides the type here.
    return row ? row : std::make_shared<Game::AttributeStaticData>();
}

} // namespace Game
