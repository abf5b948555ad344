#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/StaticTable.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "StaticData/EquipShow": how an item shows on a role: equipment names, the 2D model's part names and the
// role images. A later row of an ID replaces the earlier one. The only equipment table that keeps its rows on an
// unforced fill.
class EquipShowStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/EquipShow";
    static constexpr const char* RoleImagePath = "Icon/character/";

    std::string ID;
    // '-' list.
    std::string EQUIP_NAME;
    std::string PuppetPartNames;
    std::string RoleImage;
    std::string RoleCloseEye;

    static StaticTable<EquipShowStaticData>& Table();
    static void InitStaticData(std::string_view text, bool IsFouce);
    static std::shared_ptr<EquipShowStaticData> GetStaticData(const std::string& itemId);

    // EQUIP_NAME split at '-', on first use and kept.
    const std::vector<std::string>& EquipNameList() const;
    std::string RoleImageFullName() const { return RoleImagePath + RoleImage; }
    std::string RoleCloseEyeFullName() const { return RoleImagePath + RoleCloseEye; }

private:
    mutable std::shared_ptr<std::vector<std::string>> names_;
};
ENG_RECORD_DECLARE(EquipShowStaticData)

} // namespace Game
