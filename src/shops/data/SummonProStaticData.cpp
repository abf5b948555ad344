/*
 * Keeps the summon odds rows as one list and builds the display entries for one section of one
 * summon from it. InitStaticData fills the list, and each UIShowDropRateList call scans all of it,
 * joining matching rows with the item table for name and colour. The item table must therefore be
 * loaded before the odds are asked for.
 */
#include "shops/data/SummonProStaticData.h"

#include "content/StaticList.h"
#include "engine/base/Log.h"
#include "items/data/ItemStaticData.h"
#include "shops/data/NewStoreDropInfo.h"

namespace Game {
namespace {

StaticList<SummonProStaticData>& SummonRates() {
    static StaticList<SummonProStaticData> list{std::string(SummonProStaticData::TableName)};
    return list;
}

} // namespace

void SummonProStaticData::InitStaticData(std::string_view text, bool force) {
    SummonRates().Fill(text, force);
}

void SummonProStaticData::Clear() {
    SummonRates().Clear();
}

const std::vector<std::shared_ptr<SummonProStaticData>>& SummonProStaticData::GetAll() {
    return SummonRates().Rows();
}

std::vector<NewStoreDropInfo> SummonProStaticData::UIShowDropRateList(std::string_view inSummonID,
                                                                      std::string_view inType) {
    std::vector<NewStoreDropInfo> list;
    for (const auto& row : SummonRates().Rows()) {
        if (!row || row->SummonID != inSummonID || row->SummonType != inType) continue;
        // The row holds the item id as a number, while the item table is asked by text, so 1001
        // becomes "1001".
        const auto item = ItemStaticData::GetStaticData(std::to_string(row->ItemID));
        if (!item) {
            eng::log::Error("SummonPro: summon {} names item {}, which the item table lacks; row skipped",
                            eng::log::Outside(row->SummonID), row->ItemID);
            continue;
        }
        NewStoreDropInfo info;
        info.Name = item->NAME;
        info.Rare = std::to_string(item->Color);
        // The chance is passed on as text and never parsed, so no sum or range of the odds is
        // checked here.
        info.Rate = row->SummonPRO;
        info.Type = row->SummonType;
        info.SummonSpe = row->SummonSpe;
        list.push_back(std::move(info));
    }
    return list;
}

ENG_RECORD_DEFINE(SummonProStaticData, ENG_FIELD(SummonID), ENG_FIELD(SummonType), ENG_FIELD(ItemID),
                  ENG_FIELD(SummonPRO), ENG_FIELD(SummonSpe))

} // namespace Game
