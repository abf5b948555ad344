/*
 * Loads the item table and answers questions about it, by id through the table's map and by column
 * through a scan in table order. InitStaticData has to fill the table first; until then lookups
 * find nothing and lists are empty. Row methods reach on to the gem, equipment class and equipment
 * show tables by the ids kept in their columns. The energy item's row is held beside the table and
 * has to be replaced or dropped along with it.
 */
#include "items/data/ItemStaticData.h"
#include "content/DataTable.h"

#include <algorithm>
#include <iterator>

#include "character/data/SharedServices.h"
#include "content/StaticTable.h"
#include "core/BaseBitData.h"
#include "core/RunState.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipShowStaticData.h"
#include "runes/data/GemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(ItemStaticData, ENG_FIELD(ID), ENG_FIELD(TYPE), ENG_FIELD(NAME), ENG_FIELD(EQUIP_NAME),
                  ENG_FIELD(EquipShow), ENG_FIELD(IsLink), ENG_FIELD(ICON), ENG_FIELD(EQUIP_PART),
                  ENG_FIELD(WeaponType), ENG_FIELD(Color), ENG_FIELD(StarCount), ENG_FIELD(StarLimit), ENG_FIELD(LEVEL),
                  ENG_FIELD(EQUIP_ROLE), ENG_FIELD(SOLD_MONEY), ENG_FIELD(STACK_LIMIT), ENG_FIELD(FX_EQUIP),
                  ENG_FIELD(Value), ENG_FIELD(Info), ENG_FIELD(IsCountDrop), ENG_FIELD(IsCountBag),
                  ENG_FIELD(VersionControl), ENG_FIELD(ExchangeRate), ENG_FIELD(DropTag), ENG_FIELD(Exp_Lv1),
                  ENG_FIELD(Exp_Rate), ENG_FIELD(Source), ENG_FIELD(BreakItem), ENG_FIELD(BreakCount),
                  ENG_FIELD(BreakNeed))

namespace {

struct Table {
    StaticTable<ItemStaticData> byId{"StaticData/ITEM"};
    std::shared_ptr<ItemStaticData> energy;
};

// The energy row belongs to the run, as the rows do: a new run (RunState) starts without it.
Table& Items() {
    static Table table;
    // The static makes the registration happen once, on the first use of the table, however often
    // Items() is called.
    [[maybe_unused]] static const bool registered = RunState::AtNewRun(&table.energy, [] { table.energy.reset(); });
    return table;
}

std::vector<std::string> SplitDash(const std::string& text) {
    return DataTable::SplitList(text);
}

// Matches keep table order, which ChangeToRoleItem relies on to pair rows by position.
template <class Pred> ItemStaticData::RowList Where(Pred pred) {
    ItemStaticData::RowList rows;
    for (const auto& row : Items().byId.Rows()) {
        if (pred(*row)) {
            rows.push_back(row);
        }
    }
    return rows;
}

template <class Pred> std::shared_ptr<ItemStaticData> First(Pred pred) {
    for (const auto& row : Items().byId.Rows()) {
        if (pred(*row)) {
            return row;
        }
    }
    return nullptr;
}

} // namespace

void ItemStaticData::InitStaticData(std::string_view text, bool force) {
    auto& table = Items();
    if (!table.byId.Empty() && !force) {
        return;
    }
    table.byId.Clear();
    // Drop the old energy row too, or a new text without one would leave EnergyItemStaticData
    // answering from the previous load.
    table.energy.reset();
    for (auto& row : DataTable::View(text).CreateDataObjectByTable<ItemStaticData>()) {
        if (row->ID.empty()) {
            continue;
        }
        row->BuildDropTags();
        // Taken before the row is moved into the table below. If the id is repeated, the last such
        // row ends up both here and in the table.
        if (row->ID == EnergyItemID) {
            table.energy = row;
        }
        // A repeated id replaces the earlier row in its place.
        table.byId.Add(std::move(row));
    }
}

std::shared_ptr<ItemStaticData> ItemStaticData::GetStaticData(std::string_view id) {
    if (id.empty()) {
        return nullptr;
    }
    return Items().byId.Get(id);
}

const StaticTable<ItemStaticData>& ItemStaticData::StaticDataMap() {
    return Items().byId;
}

const std::vector<std::shared_ptr<ItemStaticData>>& ItemStaticData::StaticDataList() {
    return Items().byId.Rows();
}

std::shared_ptr<ItemStaticData> ItemStaticData::EnergyItemStaticData() {
    return Items().energy;
}

ItemStaticData::RowList ItemStaticData::GetAllPetStaticData(const std::string& role) {
    // An empty role lifts the role condition and gives every pet.
    return Where([&](const ItemStaticData& r) { return r.IsPetType() && (role.empty() || r.EQUIP_ROLE == role); });
}

ItemStaticData::RowList ItemStaticData::GettAllRuneItem() {
    return Where([](const ItemStaticData& r) { return r.IsRune(); });
}

ItemStaticData::RowList ItemStaticData::GetAllSkillItem() {
    return Where([](const ItemStaticData& r) { return r.IsSkillType(); });
}

std::shared_ptr<ItemStaticData> ItemStaticData::GetRoleStaticData(const std::string& roleId) {
    // Without this check an empty id would match a role item whose Value is empty.
    if (roleId.empty()) {
        return nullptr;
    }
    return First([&](const ItemStaticData& r) { return r.IsRoleType() && r.Value == roleId; });
}

// Gives the first pet of the role whose id is not in ignoreIds; a null list excludes nothing. If
// the role's pets are 7, 8 and 9 in table order and the list holds 7, the answer is 8.
std::shared_ptr<ItemStaticData> ItemStaticData::GetPetByCharacterType(const std::string& roleType,
                                                                      const std::vector<std::string>* ignoreIds) {
    return First([&](const ItemStaticData& r) {
        return r.IsPetType() && r.EQUIP_ROLE == roleType &&
               (ignoreIds == nullptr || std::find(ignoreIds->begin(), ignoreIds->end(), r.ID) == ignoreIds->end());
    });
}

ItemStaticData::RowList ItemStaticData::GetExclusiveEquipByRole(const std::string& roleId) {
    return Where([&](const ItemStaticData& r) {
        // A probe over every row: rows without a class step are not a fault here.
        const auto cls = r.TYPE == 2 ? EquipClassStaticData::Table().Find(r.ID) : nullptr;
        // The empty test keeps out class rows that name no exclusive role, even when roleId is
        // empty too.
        return cls && !cls->ExclusiveRole.empty() && cls->ExclusiveRole == roleId;
    });
}

ItemStaticData::RowList ItemStaticData::GetEquipItem_RoleType_Color(const std::string& roleType, int color) {
    return Where([&](const ItemStaticData& r) {
        return r.Is(ItemType::Equip, ItemType::Pet, ItemType::SkillItem) && r.Color == color &&
               (roleType.empty() || r.EQUIP_ROLE == roleType);
    });
}

std::shared_ptr<ItemStaticData> ItemStaticData::GetEquipItemByType(const std::string& roleType, int part, int color) {
    return First(
        [&](const ItemStaticData& r) { return r.EQUIP_ROLE == roleType && r.EQUIP_PART == part && r.Color == color; });
}

ItemStaticData::RowList ItemStaticData::GetAllEquipItemByType(const std::string& roleType, int part) {
    return Where([&](const ItemStaticData& r) { return r.EQUIP_ROLE == roleType && r.EQUIP_PART == part; });
}

std::vector<std::string> ItemStaticData::GetAllItemName(bool canExchange) {
    std::vector<std::string> names;
    for (const auto& row : Items().byId.Rows()) {
        if (!canExchange || row->ExchangeRate > 0) {
            names.push_back(row->IDName());
        }
    }
    return names;
}

std::vector<std::string> ItemStaticData::NoBagCountIDList() {
    std::vector<std::string> ids;
    for (const auto& row : Items().byId.Rows()) {
        if (!row->IsCountBag) {
            ids.push_back(row->ID);
        }
    }
    return ids;
}

// Decided by the id, not by ItemType::DKPItem: only "1" and "50" can pass, and only when the table
// has a row for them.
bool ItemStaticData::IsDKPItem(std::string_view id) {
    const auto row = GetStaticData(id);
    return row && row->IsMoneyOrGold();
}

std::string ItemStaticData::ItemName() const {
    return SharedServices::Localize(NAME);
}

std::string ItemStaticData::ItemSource() const {
    return SharedServices::Localize(Source);
}

std::string ItemStaticData::TypeName() const {
    return SharedServices::Localize("UI_ItemTypeName_" + std::to_string(TYPE));
}

std::string ItemStaticData::IDName() const {
    return ID + ": " + ItemName();
}

std::string ItemStaticData::DropID() const {
    return IsTreasureBox() ? Value : std::string();
}

std::shared_ptr<GemStaticData> ItemStaticData::GemStaticData() const {
    // The Game:: prefix is needed because inside this class the bare name means the member
    // function. Value is read as a gem id only on gem rows.
    return IsGem() ? Game::GemStaticData::GetStaticData(Value) : nullptr;
}

std::shared_ptr<EquipClassStaticData> ItemStaticData::GetEquipClassStaticData() const {
    return EquipClassStaticData::GetStaticData(ID);
}

std::optional<std::string> ItemStaticData::EquipRole() const {
    const auto cls = GetEquipClassStaticData();
    return cls ? std::optional<std::string>(cls->ExclusiveRole) : std::nullopt;
}

int ItemStaticData::StackLimit() const {
    // Zero stands for no limit, given as the largest int; any other value passes through
    // unchanged.
    return STACK_LIMIT == 0 ? 2147483647 : STACK_LIMIT;
}

int ItemStaticData::SortIndex() const {
    // The backpack's order of types; any other type sorts last.
    using enum ItemType;
    static constexpr ItemType order[] = {
        FreeChoose,  StoreFree,  Role,   UniversalRoleFragment, RoleFragment, FashionEquip, Equip,        Ticket,
        TreasureBox, RuneReview, Normal, PointActivity,         Energy,       BP,           EquipExpItem, RoleExpItem,
        DateItem,    DKPItem};
    // The position in the list is the sort key: FreeChoose gives 0, Equip gives 6, and Pet, which
    // is not listed, gives 999.
    const auto* found = std::find_if(std::begin(order), std::end(order), [this](ItemType t) { return Is(t); });
    return found == std::end(order) ? 999 : static_cast<int>(found - std::begin(order));
}

const std::vector<std::string>& ItemStaticData::EquipShows() const {
    // Split on first use and kept, so a later change to EquipShow has no effect on this row's
    // list.
    if (!equipShows_) {
        equipShows_ = std::make_shared<std::vector<std::string>>(SplitDash(EquipShow));
    }
    return *equipShows_;
}

std::optional<std::vector<std::string>> ItemStaticData::EquipNameList() const {
    if (!Is(ItemType::Equip, ItemType::FashionEquip)) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    // Ids without a show row are skipped, so equipment can still yield an empty list, which is not
    // the same as none. Names keep the order of the ids, repeats included.
    for (const auto& id : EquipShows()) {
        if (const auto show = EquipShowStaticData::GetStaticData(id)) {
            const auto list = show->EquipNameList();
            names.insert(names.end(), list.begin(), list.end());
        }
    }
    return names;
}

std::string ItemStaticData::PuppetPartNames() const {
    if (!IsEquipType()) {
        return {};
    }
    for (const auto& id : EquipShows()) {
        const auto show = EquipShowStaticData::GetStaticData(id);
        if (show && !show->PuppetPartNames.empty()) {
            return show->PuppetPartNames;
        }
    }
    return {};
}

// Finds this row's counterpart for another role by position. The second part 3 row of role "3", at
// index 1, becomes the second part 3 row of role "4"; if that role has only one, the row itself is
// returned. Inserting or reordering table rows therefore changes the pairing.
std::shared_ptr<const ItemStaticData> ItemStaticData::ChangeToRoleItem(const std::string& characterType) const {
    // The non-owning handle does not keep the row alive, so a caller must not hold it longer than
    // the row.
    const auto self = GetStaticData(ID);
    // A row made outside the table has no shared owner; a non-owning handle serves the "row itself" answer.
    const std::shared_ptr<const ItemStaticData> itself =
        self.get() == this ? std::shared_ptr<const ItemStaticData>(self)
                           : std::shared_ptr<const ItemStaticData>(std::shared_ptr<const ItemStaticData>(), this);
    if (EQUIP_ROLE.empty() || EQUIP_ROLE == characterType) {
        return itself;
    }
    RowList from;
    RowList to;
    if (IsEquipType()) {
        from = GetAllEquipItemByType(EQUIP_ROLE, EQUIP_PART);
        to = GetAllEquipItemByType(characterType, EQUIP_PART);
    } else if (IsPetType()) {
        from = GetAllPetStaticData(EQUIP_ROLE);
        to = GetAllPetStaticData(characterType);
    } else {
        return itself;
    }
    // Compares addresses, so a row that is not the table's own object is not found and answers
    // itself.
    const auto it = std::find_if(from.begin(), from.end(), [this](const auto& r) { return r.get() == this; });
    if (it == from.end()) {
        return itself;
    }
    const auto index = static_cast<std::size_t>(it - from.begin());
    return index < to.size() ? std::shared_ptr<const ItemStaticData>(to[index]) : itself;
}

bool ItemStaticData::CheckVersion(const BaseBitData& bits) const {
    int bit = 0;
    if (!eng::reflect::SetFromText(eng::reflect::TypeOf<int>(), &bit, VersionControl)) {
        return true; // empty or not a number: always available
    }
    return bits.IsContainIndex(bit);
}

bool ItemStaticData::CheckVersion(std::string_view versionText) const {
    return CheckVersion(BaseBitData(versionText));
}

// Tags within an alternative are joined by "and", the alternatives by "or": for {Gold, T2} or
// {EP3}, a row passes with both Gold and T2, or with EP3 alone.
bool ItemStaticData::CheckTags(const TagQuery& alternatives) const {
    return std::any_of(alternatives.begin(), alternatives.end(),
                       [this](const std::vector<std::string>& tags) { return CheckTags(tags); });
}

bool ItemStaticData::CheckTags(const std::vector<std::string>& tags) const {
    // An empty tag list is true here, so an alternative without tags matches any row.
    return std::all_of(tags.begin(), tags.end(), [this](const std::string& t) { return DropTags.count(t) != 0; });
}

void ItemStaticData::BuildDropTags() {
    // Start from nothing so that a second call after a column change leaves no stale tags.
    DropTags.clear();
    for (auto& tag : SplitDash(DropTag)) {
        DropTags.insert(std::move(tag));
    }
    static const char* const colours[] = {"White", "Green", "Blue", "Purple", "Gold", "Red"};
    // The range check also guards the array index; a colour outside 0 to 5 gets no colour tag.
    // Color 4 adds Gold.
    if (Color >= 0 && Color <= 5) {
        DropTags.insert(colours[Color]);
    }
    // The role letter is given only to equipment, pets, runes and fashion; a role id other than
    // these four adds none.
    if (IsInEquipListItem()) {
        if (EQUIP_ROLE == "3")
            DropTags.insert("A");
        else if (EQUIP_ROLE == "4")
            DropTags.insert("H");
        else if (EQUIP_ROLE == "5")
            DropTags.insert("L");
        else if (EQUIP_ROLE == "6")
            DropTags.insert("M");
    }
    // Every row gets these two, even for zero: TYPE 2 and EQUIP_PART 3 add T2 and EP3.
    DropTags.insert("T" + std::to_string(TYPE));
    DropTags.insert("EP" + std::to_string(EQUIP_PART));
}

} // namespace Game
