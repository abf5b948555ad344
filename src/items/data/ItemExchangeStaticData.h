#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "StaticData/ItemExchange": a formula giving TargetCount of TargetItem for SourceCount of SourceItem
// (and CostMoney, charged by the server), from account level LevelLimit on, while its feature switch is on.
class ItemExchangeStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/ItemExchange";
    enum class eType {
        None = 0,
        EquipMaterial = 1,
        SkillMaterial = 2,
        EquipCloth = 3,
        EquipGlaves = 4,
        EquipShoes = 5,
        EquipWeapon = 6,
        Role = 7
    };
    using RowList = std::vector<std::shared_ptr<ItemExchangeStaticData>>;

    std::string ID;
    int Type = 0;
    int SortValue = 0;
    std::string SourceItem;
    int SourceCount = 0;
    std::string TargetItem;
    int TargetCount = 0;
    int CostMoney = 0;
    int LevelLimit = 0;
    // Empty, or the decimal id of the feature switch that must be on.
    std::string Version;

    // Rows with an empty id are skipped; a later row of an id replaces the earlier one. Without force, a loaded
    // table stays.
    static void InitStaticData(std::string_view inDataText, bool isForce);
    static void Clear();
    static std::shared_ptr<ItemExchangeStaticData> GetStaticData(std::string_view inID);
    // The formulas of one type whose switch is on in the Base64 version text (an empty Version always is; one
    // that is not a number never is), larger SortValue first.
    static RowList GetStaticDataList(int inType, std::string_view inVersionText);
};

ENG_RECORD_DECLARE(ItemExchangeStaticData)

} // namespace Game
