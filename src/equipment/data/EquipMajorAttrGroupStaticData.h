#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "StaticData/EquipMajorAttrGroup": a weighted main-attribute reference of a group. Nothing in the
// client draws from it yet; the lookups are here for the screens and tools that will. Reloaded on every fill.
class EquipMajorAttrGroupStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/EquipMajorAttrGroup";

    std::string ID;
    std::string GroupID;
    std::string MainAttrRefrence;
    float Weight = 0;

    static void InitStaticData(std::string_view text, bool IsFouce);
    // The group's first row, or null.
    static std::shared_ptr<EquipMajorAttrGroupStaticData> GetStaticDataByGroupID(const std::string& group);
    // A row ID drawn by weight from the shared generator (uniform in [0, sum), the first row that takes it below
    // 0); the empty text for an unknown group or when no row does.
    static std::string RandMajorAttrID(const std::string& group);
};
ENG_RECORD_DECLARE(EquipMajorAttrGroupStaticData)

} // namespace Game
