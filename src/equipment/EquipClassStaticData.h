#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// The class step of an equipment item id: the item id of the next class and the exclusive-role bonus.
class EquipClassStaticData {
public:
    std::string ItemID;
    std::string NextItemID;
    std::string ExclusiveRole;
    std::string ExclusiveAttr;
    float ExclusiveRate = 0;

    static void InitStaticData(std::string_view text, bool force);
    // The class row of an item id, or null.
    static std::shared_ptr<EquipClassStaticData> GetStaticData(const std::string& itemId);
};
ENG_RECORD_DECLARE(EquipClassStaticData)

} // namespace Game
