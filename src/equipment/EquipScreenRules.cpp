/*
 * Pure calculations over items, equipment records and level tables: ordering the grid, filling
 * part slots, and choosing and pricing experience materials. Both grid sorts end in the same
 * equipment comparison, which the material order uses once ranks are equal. The one-key choice
 * works out the missing experience, then reads and writes the caller's pick list through the same
 * unit helpers that are open to callers. Nothing is stored between calls.
 */
#include "equipment/EquipScreenRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "character/data/AttributeData.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipLevelGroupStaticData.h"
#include "equipment/data/EquipStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game::equip_screen {

namespace {

constexpr int MainPart = 20;
constexpr int SecondaryParts = 8;
// Part 20 plus parts 1 to 8. Without a special weapon among the candidates part 20 stays empty, so
// the map then ends at eight entries.
constexpr std::size_t MaxPartCount = 9;

int ColourOf(const ItemData& item) {
    const auto row = item.ItemStaticData();
    return row ? row->Color : 0;
}

int WeaponTypeOf(const ItemData& item) {
    const auto row = item.ItemStaticData();
    return row ? row->WeaponType : 0;
}

// The equipment record's level wins over the item's own; items without a record, such as
// materials, still get a comparable value.
int LevelOf(const ItemData& item) {
    return item.EquipData ? item.EquipData->Level : item.Level;
}

// The static id as a number; 0 for one that does not start with digits.
long long NumericId(const ItemData& item) {
    return std::strtoll(item.StaticID().c_str(), nullptr, 10);
}

// 0 for equipment experience items, 1 for class-up items, 2 for the rest.
int MaterialRank(const ItemData& item) {
    const auto row = item.ItemStaticData();
    if (row && row->IsAutoEquipExpItem()) return 0;
    if (row && row->IsEquipAddClassType()) return 1;
    return 2;
}

bool IsPiece(const ItemData& item) {
    const auto row = item.ItemStaticData();
    return row && row->IsEquipType();
}

} // namespace

bool EquipmentBefore(const ItemData& x, const ItemData& y) {
    // Equal levels give false both ways, so such copies count as equivalent and the stable sort
    // keeps their list order.
    if (x.StaticID() == y.StaticID()) return LevelOf(x) > LevelOf(y);
    const int cx = ColourOf(x);
    const int cy = ColourOf(y);
    if (cx != cy) return cx > cy;
    const long long nx = NumericId(x);
    const long long ny = NumericId(y);
    if (nx != ny) return nx > ny;
    // Reached for ids such as "0101" and "101", which both read as 101, and for ids too long for
    // the number type, which strtoll clamps to one value.
    return x.StaticID() > y.StaticID();
}

bool MaterialFirstBefore(const ItemData& x, const ItemData& y) {
    const int rx = MaterialRank(x);
    const int ry = MaterialRank(y);
    if (rx != ry) return rx < ry;
    return EquipmentBefore(x, y);
}

ItemList GridOrder(const ItemList& base, int specialWeapon) {
    ItemList first;
    ItemList rest;
    for (const auto& item : base) {
        // Nulls are dropped here because the sort lambdas dereference each entry without a check.
        if (!item) continue;
        // The IsPiece test keeps materials in the first group whatever their weapon type. An item
        // without a table row is not a piece either, so it goes there too.
        const bool other = IsPiece(*item) && WeaponTypeOf(*item) != specialWeapon;
        (other ? rest : first).push_back(item);
    }
    std::stable_sort(first.begin(), first.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return MaterialFirstBefore(*a, *b); });
    std::stable_sort(rest.begin(), rest.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return EquipmentBefore(*a, *b); });
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

PartMap BestEquipMap(const ItemList& candidates, int specialWeapon, float specialFactor, float otherFactor) {
    std::vector<std::pair<double, ItemPtr>> valued;
    for (const auto& item : candidates) {
        if (!item) continue;
        const auto attributes = item->AttributeData();
        // A piece without attributes is worth 0 but can still fill a part that better pieces leave
        // free.
        const double fight = attributes ? attributes->FightValue() : 0.0;
        const float factor = WeaponTypeOf(*item) == specialWeapon ? specialFactor : otherFactor;
        // With factors 1.5 and 1.0, a special piece of fight value 100 counts 150 and goes ahead
        // of another piece of 140.
        valued.emplace_back(factor * fight, item);
    }
    std::stable_sort(valued.begin(), valued.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    PartMap out;
    const auto taken = [&out](int part) {
        return std::any_of(out.begin(), out.end(), [part](const auto& entry) { return entry.first == part; });
    };
    for (const auto& [value, item] : valued) {
        if (out.size() >= MaxPartCount) break;
        // Tested before the numbered parts, so the best special weapon still gets part 20 after
        // eight better pieces have filled 1 to 8. A second special weapon falls through to the
        // loop below.
        if (!taken(MainPart) && WeaponTypeOf(*item) == specialWeapon) {
            out.emplace_back(MainPart, item);
            continue;
        }
        // When all eight are taken the loop places nothing and the piece is skipped, but the outer
        // loop goes on, as a special weapon may still follow.
        for (int part = 1; part <= SecondaryParts; ++part) {
            if (taken(part)) continue;
            out.emplace_back(part, item);
            break;
        }
    }
    return out;
}

long long NeededExp(const EquipData& record, const LevelEventStaticData* accountLevel) {
    const auto now = record.EquipLevelGroupStaticData();
    const auto row = record.EquipStaticData();
    const auto* levels = row ? EquipLevelGroupStaticData::GetStaticDataList(row->LevelGroup) : nullptr;
    if (!now || !levels) return 0;
    const int maxLevel = now->MaxLevel(accountLevel);
    long long need = 0;
    // A level's cost is what it takes to leave it, so the cap's own row is left out. With costs
    // 100, 200 and 300 for levels 1 to 3, a cap of 3 and a TotalExp of 150, the need is 300 - 150
    // = 150.
    for (const auto& level : *levels)
        if (level && level->Level < maxLevel) need += level->CostExp;
    return need - record.TotalExp();
}

void AddMaterial(const EquipData& record, const LevelEventStaticData* accountLevel, const ItemList& owned,
                 MaterialMap& picked) {
    long long need = NeededExp(record, accountLevel);
    ItemList candidates;
    for (const auto& item : owned) {
        const auto row = item ? item->ItemStaticData() : nullptr;
        if (row && row->IsAutoEquipExpItem() && item->SupportExp() > 0) candidates.push_back(item);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return a->SupportExp() < b->SupportExp(); });
    for (const auto& item : candidates) {
        // Counting starts from the units already picked, so an earlier choice can grow here but
        // not shrink.
        int units = UnitsOf(picked, item);
        // The last unit may overshoot. With nothing picked and a need of 250, two owned units of
        // 100 leave 50, and one unit of 500 then ends the loop at -450.
        while (need >= 1 && units < item->Count) {
            ++units;
            need -= item->SupportExp();
        }
        if (units > 0) SetUnits(picked, item, units);
    }
}

int UnitsOf(const MaterialMap& picked, const ItemPtr& item) {
    // Matches by pointer, not by id: two ItemData objects with the same static id are separate
    // picks.
    const auto found =
        std::find_if(picked.begin(), picked.end(), [&item](const auto& entry) { return entry.first == item; });
    return found == picked.end() ? 0 : found->second;
}

void SetUnits(MaterialMap& picked, const ItemPtr& item, int units) {
    const auto found =
        std::find_if(picked.begin(), picked.end(), [&item](const auto& entry) { return entry.first == item; });
    if (units <= 0) {
        if (found != picked.end()) picked.erase(found);
    } else if (found != picked.end()) {
        // Changed in place, so the item keeps its position in the pick order.
        found->second = units;
    } else {
        picked.emplace_back(item, units);
    }
}

long long PickedExp(const MaterialMap& picked) {
    // Each product is widened before multiplying, so large stacks do not overflow int.
    long long total = 0;
    for (const auto& [item, units] : picked)
        if (item) total += static_cast<long long>(item->SupportExp()) * units;
    return total;
}

long long AddExpCost(float rate, long long exp, float reduce) {
    // The two roundings are separate and can change the price: rate 0.5, exp 107 and reduce 0.25
    // give 53, then 39.75, so 39, while a single rounding of 40.125 would give 40.
    const double base = std::floor(static_cast<double>(rate) * static_cast<double>(exp));
    const double cost = std::floor((1.0 - static_cast<double>(reduce)) * base);
    return cost > 0 ? static_cast<long long>(cost) : 0;
}

int StepRoleIndex(int index, int count, bool isRight) {
    if (count <= 0) return -1;
    // An unlisted role (-1) needs no case of its own: right gives 0, and left gives -2, which
    // wraps to the last index.
    const int next = index + (isRight ? 1 : -1);
    if (next < 0) return count - 1;
    if (next >= count) return 0;
    return next;
}

} // namespace Game::equip_screen
