#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class ItemStaticData;
class SkillStaticData;

// One row of "StaticData/SkillUpgrade": the step of a skill genre up to SkillLevel (paid from SkillLevel - 1), its
// role-level need, its money and up to three materials, and the fight value the skill is worth at that level.
class SkillUpgradeStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/SkillUpgrade";

    // A material slot that counts: its item row exists and its count is above 0.
    struct Material {
        std::string ItemID;
        int Count = 0;
    };

    std::string Genre;
    int SkillLevel = 0;
    int RoleLevel = 0;
    int CostMoney = 0;
    std::string mat1;
    std::string mat2;
    std::string mat3;
    int cost1 = 0;
    int cost2 = 0;
    int cost3 = 0;
    int SkillValue = 0;

    // Each row is appended to its genre's list, in table order; returns at once when filled and force is false.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The genre's rows, or null.
    static const std::vector<std::shared_ptr<SkillUpgradeStaticData>>* GetStaticDataList(std::string_view genre);
    // The first row of the genre at that skill level, or null.
    static std::shared_ptr<SkillUpgradeStaticData> GetStaticData(std::string_view genre, int skillLevel);
    // SkillLevel of the genre's last row in table order; 1 for an unknown genre.
    static int GetMaxLevel(std::string_view genre);
    // Every material item id of every row whose item row exists, each once.
    static std::set<std::string> GetAllMaterialItemIDs();

    // The item rows of mat1, mat2, mat3 (null when missing), and the skill row of Genre.
    std::shared_ptr<ItemStaticData> MaterialItemStaticData1() const;
    std::shared_ptr<ItemStaticData> MaterialItemStaticData2() const;
    std::shared_ptr<ItemStaticData> MaterialItemStaticData3() const;
    std::shared_ptr<Game::SkillStaticData> SkillStaticData() const;
    // Slot i (1 to 3) when it counts: a count above 0 and an item id with a row.
    std::optional<Material> CountingMaterial(int slot) const;
    // The counting slots in slot order; the others are ignored everywhere.
    std::vector<Material> CountingMaterials() const;
};
ENG_RECORD_DECLARE(SkillUpgradeStaticData)

} // namespace Game
