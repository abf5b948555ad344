#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// One attribute a sub-attribute group may roll, with its value range.
class EquipSubAttrGroupStaticData {
public:
    std::string GroupID;
    std::string AttrID;
    float MinValue = 0;
    float MaxValue = 0;

    static void InitStaticData(std::string_view text, bool force);
    // A new random map of up to `count` distinct attributes of the group (attribute id to value), none of them
    // in `excluded`; empty when the group has no rows. Draws come from the shared generator.
    static std::map<std::string, float> CreateEquipSubAttrValueDataByGroup(const std::string& group, int count,
                                                                          const std::set<std::string>* excluded);
};
ENG_RECORD_DECLARE(EquipSubAttrGroupStaticData)

} // namespace Game
