/*
 * Keeps the first-purchase rows in one table keyed by BuyID, which InitStaticData fills,
 * GetStaticData searches and Clear empties.
 */
#include "shops/NewStoreFirstBuyStaticData.h"

#include "content/DataTable.h"
#include "content/StaticTable.h"

namespace Game {
namespace {

// Built on first use, so the table exists whenever another static method reaches for it.
StaticTable<NewStoreFirstBuyStaticData>& Rows() {
    static StaticTable<NewStoreFirstBuyStaticData> rows(
        std::string(NewStoreFirstBuyStaticData::TableName),
        [](const NewStoreFirstBuyStaticData& row) { return row.BuyID; });
    return rows;
}

} // namespace

const std::vector<std::string>& NewStoreFirstBuyStaticData::ItemIDList() const {
    // Split once and kept, so a change to ItemIDs after the first call does not show here.
    if (!itemIds_) itemIds_ = DataTable::SplitList(ItemIDs);
    return *itemIds_;
}

void NewStoreFirstBuyStaticData::InitStaticData(std::string_view text, bool force) {
    Rows().Fill(text, force);
}

void NewStoreFirstBuyStaticData::Clear() {
    Rows().Clear();
}

std::shared_ptr<NewStoreFirstBuyStaticData> NewStoreFirstBuyStaticData::GetStaticData(std::string_view inBuyID) {
    return Rows().Find(inBuyID);
}

ENG_RECORD_DEFINE(NewStoreFirstBuyStaticData, ENG_FIELD(BuyID), ENG_FIELD(ItemIDs))

} // namespace Game
