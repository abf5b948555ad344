/*
 * Loads the store products into one shared table and finds them by id, shop type, item or
 * activity. InitStaticData fills the id index first and then builds the type groups and the picked
 * rows from it, so all of them share the same row objects. Rows refer to items, activities,
 * first-purchase rows and price steps by id, and these are looked up when asked for, not at load.
 * Each id column is split on first access and kept in its row.
 */
#include "shops/data/NewStoreStaticData.h"

#include "activities/data/ActivityStaticData.h"
#include "character/data/TableRowReader.h"
#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "content/RowGroups.h"
#include "content/StaticTable.h"
#include "core/NumberText.h"
#include "core/RunState.h"
#include "engine/base/Log.h"
#include "items/data/ItemStaticData.h"
#include "shops/data/NewStoreFirstBuyStaticData.h"
#include "shops/data/StorePriceRefrenceStaticData.h"

namespace Game {
namespace {

// byType and the three picked rows share the rows of byId, so all five must be filled and cleared
// together; a pick left behind would keep serving a row of the previous table.
struct Table {
    StaticTable<NewStoreStaticData> byId{std::string(NewStoreStaticData::TableName)};
    RowGroups<NewStoreStaticData, int> byType;
    std::shared_ptr<NewStoreStaticData> buyEnergy;
    std::shared_ptr<NewStoreStaticData> changeName;
    std::shared_ptr<NewStoreStaticData> guildBoss;
};

Table& TheTable() {
    static Table table;
    return table;
}

// Splits the text only while the cache is empty, so a column must have its final value before its
// list is first read. The reference points into the row's own cache.
const std::vector<std::string>& SplitOnce(std::optional<std::vector<std::string>>& cache, const std::string& text) {
    if (!cache) cache = DataTable::SplitList(text);
    return *cache;
}

} // namespace

const std::vector<std::string>& NewStoreStaticData::ItemIDList() const {
    return SplitOnce(itemIds_, ItemIDs);
}

const std::vector<std::string>& NewStoreStaticData::FreeDiamodItemIDList() const {
    return SplitOnce(freeDiamondItemIds_, FreeDiamodItemIDs);
}

const std::vector<std::string>& NewStoreStaticData::SpecialItemIDList() const {
    return SplitOnce(specialItemIds_, SpecialItemIDs);
}

const std::vector<std::string>& NewStoreStaticData::VersionControlList() const {
    return SplitOnce(versionControls_, VersionControls);
}

void NewStoreStaticData::InitStaticData(std::string_view text, bool force) {
    Table& table = TheTable();
    // Without force, a filled table stays and the text is not read. Otherwise the old rows go
    // before the new text is parsed, so a text without usable rows leaves the table empty.
    if (!table.byId.Empty() && !force) return;
    Clear();
    for (auto& row : TableRowReader::Read<NewStoreStaticData>(text)) {
        if (row->ID.empty()) continue;
        // The check has to come before Add, after which the id would always be found, and the
        // message reads the row before it is moved away.
        if (table.byId.Contains(row->ID))
            eng::log::Error("{}: product \"{}\" listed twice; the later row replaces the earlier one", TableName,
                            row->ID);
        table.byId.Add(std::move(row));
    }
    // Grouped after the fill, so that a repeated id is listed once, in the place of its first row.
    for (const auto& row : table.byId.Rows()) {
        table.byType.Add(row->Type, row);
        if (row->EType() == EStoreType::Rename) table.changeName = row;
        if (row->EType() == EStoreType::SellEnergy && row->FreeInterval <= 0) table.buyEnergy = row;
        if (row->EType() == EStoreType::ValorExchange) table.guildBoss = row;
        // A summon without a number of draws is no ten-summon and reports no progress.
        if (row->IsSummonType() && !row->SummonCount())
            eng::log::Error("{}: summon \"{}\" has Value \"{}\", not a number of draws", TableName, row->ID,
                            row->Value);
    }
}

// Rows are shared pointers, so one that a caller still holds outlives this call, but lookups no
// longer find it.
void NewStoreStaticData::Clear() {
    Table& table = TheTable();
    table.byId.Clear();
    table.byType.Clear();
    table.buyEnergy.reset();
    table.changeName.reset();
    table.guildBoss.reset();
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

const std::vector<std::shared_ptr<NewStoreStaticData>>* NewStoreStaticData::GetStaticDataList(EStoreType kind) {
    // Groups are keyed by the plain number, so a type without an enumerator of its own, such as 24
    // cast to EStoreType, is found too.
    return TheTable().byType.Find(static_cast<int>(kind));
}

std::shared_ptr<NewStoreStaticData> NewStoreStaticData::GetStaticData(EStoreType kind, std::string_view itemId) {
    if (const auto* rows = GetStaticDataList(kind))
        for (const auto& row : *rows)
            if (row && row->FirstItemID() == itemId && ItemStaticData::GetStaticData(itemId)) return row;
    return nullptr;
}

std::vector<std::shared_ptr<NewStoreStaticData>>
NewStoreStaticData::GetActivityStaticDatas(std::string_view activityId) {
    std::vector<std::shared_ptr<NewStoreStaticData>> rows;
    const auto activity = ActivityStaticData::GetStaticData(activityId);
    if (!activity) return rows;
    for (const auto& row : StaticDataList()) {
        if (row->Activity.empty()) continue;
        const auto sold = ActivityStaticData::GetStaticData(row->Activity);
        // Matching by type and group lets activities share their goods: for an activity of type 2,
        // group 1, rows of another activity with type 2, group 1 are included, and those of type
        // 2, group 3 are not.
        if (sold && sold->Type == activity->Type && sold->Group == activity->Group) rows.push_back(row);
    }
    return rows;
}

std::shared_ptr<NewStoreStaticData> NewStoreStaticData::GetActivityFirstStaticData(std::string_view activityId) {
    const auto rows = GetActivityStaticDatas(activityId);
    return rows.empty() ? nullptr : rows.front();
}

std::vector<std::shared_ptr<NewStoreStaticData>>
NewStoreStaticData::GetActivityStaticDatasByID(std::string_view activityId) {
    std::vector<std::shared_ptr<NewStoreStaticData>> rows;
    const auto activity = ActivityStaticData::GetStaticData(activityId);
    // The activity must exist even though only its id is compared below. Rows of other activities
    // with the same type and group are left out, unlike in GetActivityStaticDatas.
    if (!activity) return rows;
    for (const auto& row : StaticDataList())
        if (row->Activity == activity->ID) rows.push_back(row);
    return rows;
}

std::shared_ptr<NewStoreStaticData> NewStoreStaticData::BuyEnergyStoreStaticData() {
    return TheTable().buyEnergy;
}

std::shared_ptr<NewStoreStaticData> NewStoreStaticData::ChangeNameStoreStaticData() {
    return TheTable().changeName;
}

std::shared_ptr<NewStoreStaticData> NewStoreStaticData::GuildBossStoreStaticData() {
    return TheTable().guildBoss;
}

int NewStoreStaticData::GetPrice(int inCount) const {
    if (PriceRefrence.empty()) return Price;
    const auto* steps = StorePriceRefrenceStaticData::GetStaticDataList(PriceRefrence);
    // A key that names no steps falls back to Price. With steps 1, 2 and 5 priced 10, 20 and 50,
    // purchase 2 costs 20 and purchase 6 costs 50; purchase 3 also costs 50, because a gap takes
    // the last step, not the one below.
    if (!steps || steps->empty()) return Price;
    for (const auto& step : *steps)
        if (step->Count == inCount) return step->Price;
    return steps->back()->Price;
}

std::string NewStoreStaticData::Name() const {
    return LocalizationText::Get(NameKey);
}

std::string NewStoreStaticData::FirstItemID() const {
    // Relies on the split giving at least one entry, even for an empty column; front() on an empty
    // list would be undefined behaviour.
    return ItemIDList().front();
}

std::shared_ptr<ItemStaticData> NewStoreStaticData::FirstItem() const {
    const std::string id = FirstItemID();
    return id.empty() ? nullptr : ItemStaticData::GetStaticData(id);
}

std::shared_ptr<ItemStaticData> NewStoreStaticData::PriceItem() const {
    // Null covers both a product without a price and an id the item table lacks; PriceItemID tells
    // the two apart.
    return PriceItemID.empty() ? nullptr : ItemStaticData::GetStaticData(PriceItemID);
}

std::shared_ptr<ItemStaticData> NewStoreStaticData::FreeExchangeItem() const {
    return FreeExchangeItemID.empty() ? nullptr : ItemStaticData::GetStaticData(FreeExchangeItemID);
}

std::shared_ptr<NewStoreFirstBuyStaticData> NewStoreStaticData::FirstBuyStaticData() const {
    return FirstBuyID.empty() ? nullptr : NewStoreFirstBuyStaticData::GetStaticData(FirstBuyID);
}

bool NewStoreStaticData::IsSummonType() const {
    // The summon types are scattered (4, 5, 13 to 15, 21, 22), so they are listed by name. A new
    // one must be added here, or IsSummonTenType and IsDiamondSummonType will reject it as well.
    switch (EType()) {
    case EStoreType::Summon:
    case EStoreType::PaidDiamondSummon:
    case EStoreType::FriendSummon:
    case EStoreType::LimitedSummon1:
    case EStoreType::LimitedSummon2:
    case EStoreType::LimitedSummon3:
    case EStoreType::LimitedSummon4:
        return true;
    default:
        return false;
    }
}

std::optional<int> NewStoreStaticData::SummonCount() const {
    return NumberText::TryParseInt(Value);
}

bool NewStoreStaticData::IsSummonTenType() const {
    if (!IsSummonType()) return false;
    const auto count = SummonCount();
    // An unreadable Value gives no count and therefore false; it must not be dereferenced before
    // this test.
    return count && *count == 10;
}

bool NewStoreStaticData::IsDiamondSummonType() const {
    // Goes by the price item and not by the type alone, so a PaidDiamondSummon row priced in
    // another item gives false.
    return IsSummonType() && PriceItemID == ItemStaticData::GoldItemID;
}

// Columns are matched by these names, so a field's spelling, as in FreeDiamodItemIDs, has to stay
// in step with the table. The split caches are derived and not listed.
ENG_RECORD_DEFINE(NewStoreStaticData, ENG_FIELD(ID), ENG_FIELD(Type), ENG_FIELD(NameKey), ENG_FIELD(FirstBuyID),
                  ENG_FIELD(ItemIDs), ENG_FIELD(FreeDiamodItemIDs), ENG_FIELD(SpecialItemIDs), ENG_FIELD(Count),
                  ENG_FIELD(DropID), ENG_FIELD(PriceItemID), ENG_FIELD(Price), ENG_FIELD(PriceRefrence),
                  ENG_FIELD(ResetInterval), ENG_FIELD(BuyLimit), ENG_FIELD(FreeInterval), ENG_FIELD(FreeCumulative),
                  ENG_FIELD(FreeBuyLimit), ENG_FIELD(BeginFree), ENG_FIELD(FreeExchangeItemID), ENG_FIELD(Value),
                  ENG_FIELD(Activity), ENG_FIELD(VersionControls))

} // namespace Game
