#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/RowGroups.h"
#include "content/StaticTable.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "StaticData/EquipClass": one class step of an equipment item (ID is the item id), the step it classes
// up to, the class-up price and materials, and the bonus of a step made for one role. Indexes: item id (the first
// row of an id is kept, a later one is logged and ignored) and exclusive role (every row, in table order).
// Reloaded on every fill.
class EquipClassStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/EquipClass";
    // Material item id to count, in the order of first listing.
    using MaterialMap = std::vector<std::pair<std::string, int>>;

    std::string ID;
    std::string NextItemID;
    std::string ClassGroup;
    std::string ExclusiveDescription;
    std::string ExclusiveRole;
    std::string ExclusiveAttr;
    float ExclusiveRate = 1;
    int CostMoney = 0;
    std::string material_1;
    std::string material_2;
    std::string material_3;
    std::string material_4;
    std::string material_5;
    int cost_1 = 0;
    int cost_2 = 0;
    int cost_3 = 0;
    int cost_4 = 0;
    int cost_5 = 0;
    // Feature switch that must be on for class-up to reach this step; empty: always reachable.
    std::string VersionControl;

    static StaticTable<EquipClassStaticData>& Table();
    static void InitStaticData(std::string_view text, bool IsFouce);
    static std::shared_ptr<EquipClassStaticData> GetStaticData(const std::string& itemId);
    // The rows whose ExclusiveRole is the role, in table order; null when it has none.
    static const std::vector<std::shared_ptr<EquipClassStaticData>>* GetExclusiveRows(const std::string& roleId);
    // Every non-empty material_2 of the table.
    static std::set<std::string> GetAllMaterialItemIDs();
    // Item ids of the role's exclusive steps. Not simple: every exclusive row's id, in table order. Simple: for each
    // top step (no next step) one id at most: the top step when `color` is below 0 or its item's colour matches;
    // else the first step down its chain whose item has the colour, or the chain's lowest step; nothing for a top
    // step without a step below. A chain that loops is walked only until a step repeats (logged as a table fault).
    static std::vector<std::string> GetExclusiveItems(const std::string& roleId, bool isSimple, int color);

    // The material pairs 1 to 5 with an id and a count above 0; a repeated id keeps its first place and takes the
    // later count. Built when the table loads, or on first use for a row made elsewhere.
    const MaterialMap& EquipClassMaterialMap() const;
    // True when no step follows this one for the account: no next id, no row for it, or the next row's switch
    // (a bit of the account's Base64 switch set) is off. A switch that is not a whole number counts as off.
    bool IsMaxClass(std::string_view versionBits) const;

private:
    static RowGroups<EquipClassStaticData>& ByRole();
    mutable MaterialMap materials_;
    mutable bool materialsBuilt_ = false;
};
ENG_RECORD_DECLARE(EquipClassStaticData)

} // namespace Game
