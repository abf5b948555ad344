/*
 * Keeps the first-purchase rows in one table keyed by BuyID, built on first use, and splits a
 * row's item ids when they are first asked for.
 */
#include "shops/data/NewStoreFirstBuyStaticData.h"

#include "content/DataTable.h"
#include "content/StaticTable.h"

namespace Game {
namespace {

StaticTable<NewStoreFirstBuyStaticData>& FirstBuyRows() {
    static StaticTable<NewStoreFirstBuyStaticData> rows(
        std::string(NewStoreFirstBuyStaticData::TableName),
        [](const NewStoreFirstBuyStaticData& row) { return row.BuyID; });
    return rows;
}

} // namespace

const std::vector<std::string>& NewStoreFirstBuyStaticData::ItemIDList() const {
    // The split is kept with the row, so a later change to ItemIDs would not show. The returned
    // reference points into the row and must not outlive it.
    if (!itemIds_) itemIds_ = DataTable::SplitList(ItemIDs);
    return *itemIds_;
}

void NewStoreFirstBuyStaticData::InitStaticData(std::string_view text, bool force) {
    FirstBuyRows().Fill(text, force);
}

void NewStoreFirstBuyStaticData::Clear() {
    FirstBuyRows().Clear();
}

std::shared_ptr<NewStoreFirstBuyStaticData> NewStoreFirstBuyStaticData::GetStaticData(std::string_view inBuyID) {
    return FirstBuyRows().Find(inBuyID);
}

ENG_RECORD_DEFINE(NewStoreFirstBuyStaticData, ENG_FIELD(BuyID), ENG_FIELD(ItemIDs))

} // namespace Game
