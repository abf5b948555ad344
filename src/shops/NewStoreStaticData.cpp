/*
 * Loads the shop rows and answers lookups by id, by shop kind and by product item. InitStaticData
 * fills the id table first and then builds the per-kind lists from it, and the lookups read
 * whichever of the two fits. Both live in one shared Table, which is cleared when a new run
 * starts. Rows split their id columns when first asked.
 */
#include "shops/NewStoreStaticData.h"

#include <map>

#include "character/TableRowReader.h"
#include "content/DataTable.h"
#include "content/RowGroups.h"
#include "content/StaticTable.h"
#include "core/RunState.h"
#include "items/ItemStaticData.h"

namespace Game {
namespace {

// Two views of the same rows: byType shares the row objects held by byId, so both must be filled
// and cleared together.
struct Table {
    StaticTable<NewStoreStaticData> byId{std::string(NewStoreStaticData::TableName)};
    RowGroups<NewStoreStaticData, int> byType;
};

Table& TheTable() {
    static Table table;
    return table;
}

} // namespace

const std::vector<std::string>& NewStoreStaticData::ItemIDList() const {
    // The split is cached in the row, so ItemIDs must have its final value before the first call.
    if (!itemIds_) itemIds_ = DataTable::SplitList(ItemIDs);
    return *itemIds_;
}

const std::vector<std::string>& NewStoreStaticData::FreeDiamodItemIDList() const {
    if (!freeDiamondItemIds_) freeDiamondItemIds_ = DataTable::SplitList(FreeDiamodItemIDs);
    return *freeDiamondItemIds_;
}

void NewStoreStaticData::InitStaticData(std::string_view text, bool force) {
    Table& table = TheTable();
    // A loaded table is kept unless the caller forces a reload; a table that ended up empty is
    // read again either way.
    if (!table.byId.Empty() && !force) return;
    table.byId.Clear();
    table.byType.Clear();
    for (auto& row : TableRowReader::Read<NewStoreStaticData>(text)) {
        if (!row->ID.empty()) table.byId.Add(std::move(row));
    }
    // A repeated id replaces the earlier row in its place, in its type's list too.
    for (const auto& row : table.byId.Rows())
        table.byType.Add(row->Type, row);
}

void NewStoreStaticData::Clear() {
    TheTable().byId.Clear();
    TheTable().byType.Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kNewStoreStaticDataEndsWithTheRun = RunState::AtNewRun(nullptr, &NewStoreStaticData::Clear);
} // namespace

std::shared_ptr<NewStoreStaticData> NewStoreStaticData::GetStaticData(std::string_view id) {
    return TheTable().byId.Get(id);
}

const std::vector<std::shared_ptr<NewStoreStaticData>>& NewStoreStaticData::StaticDataList() {
    return TheTable().byId.Rows();
}

// The pointer leads into the shared table, so it should not be held across a reload or Clear.
const std::vector<std::shared_ptr<NewStoreStaticData>>* NewStoreStaticData::GetStaticDataList(EStoreType kind) {
    return TheTable().byType.Find(static_cast<int>(kind));
}

// Only the first entry of a row's ItemIDs is compared, and the item must also exist in the item
// table; a match with an unknown item yields null.
std::shared_ptr<NewStoreStaticData> NewStoreStaticData::GetStaticData(EStoreType kind, std::string_view itemId) {
    if (const auto* rows = GetStaticDataList(kind))
        for (const auto& row : *rows)
            if (row && row->FirstItemID() == itemId && ItemStaticData::GetStaticData(itemId)) return row;
    return nullptr;
}

std::shared_ptr<NewStoreStaticData> NewStoreStaticData::BuyEnergyStoreStaticData() {
    // Overwritten by each paid row, so the last one wins: with FreeIntervals of 30, 0 and 0 in
    // table order, the third row is returned.
    std::shared_ptr<NewStoreStaticData> last;
    if (const auto* rows = GetStaticDataList(EStoreType::SellEnergy))
        for (const auto& row : *rows)
            if (row && row->FreeInterval <= 0) last = row;
    return last;
}

std::shared_ptr<NewStoreStaticData> NewStoreStaticData::ChangeNameStoreStaticData() {
    const auto* rows = GetStaticDataList(EStoreType::Rename);
    return rows && !rows->empty() ? rows->front() : nullptr;
}

std::string NewStoreStaticData::FirstItemID() const {
    return ItemIDList().front();
}

bool NewStoreStaticData::IsSummonType() const {
    // Switches on the raw Type because several summon kinds, such as 13 and 21, have no EStoreType
    // name.
    switch (Type) {
    case 4:  // normal summons
    case 5:  // paid-currency summons
    case 13: // friend-point summons
    case 14: // limited summons 1 to 4
    case 15:
    case 21:
    case 22:
        return true;
    default:
        return false;
    }
}

bool NewStoreStaticData::IsSummonTenType() const {
    // Value is compared as text, so only the exact string "10" counts, and the same value in a row
    // that is no summon does not.
    return IsSummonType() && Value == "10";
}

ENG_RECORD_DEFINE(NewStoreStaticData, ENG_FIELD(ID), ENG_FIELD(Type), ENG_FIELD(Name), ENG_FIELD(ItemIDs),
                  ENG_FIELD(FreeDiamodItemIDs), ENG_FIELD(Count), ENG_FIELD(PriceItemID), ENG_FIELD(Price),
                  ENG_FIELD(FreeInterval), ENG_FIELD(FreeExchangeItemID), ENG_FIELD(Value), ENG_FIELD(Activity))

} // namespace Game
