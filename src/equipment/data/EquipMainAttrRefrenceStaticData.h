#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "StaticData/EquipMainAttrRefrence": the factor on a piece's level attribute row at one level of a
// reference id. Reloaded on every fill.
class EquipMainAttrRefrenceStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/EquipMainAttrRefrence";

    std::string ID;
    int Level = 0;
    float AttributeRate = 1;

    static void InitStaticData(std::string_view text, bool IsFouce);
    // The first row of the id at that level; null for an empty or unknown id or a missing level.
    static std::shared_ptr<EquipMainAttrRefrenceStaticData> GetStaticData(const std::string& id, int level);
};
ENG_RECORD_DECLARE(EquipMainAttrRefrenceStaticData)

} // namespace Game
