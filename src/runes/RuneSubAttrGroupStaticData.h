#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of "StaticData/RuneSubAttrGroup": a candidate sub-attribute of a rune; the value a rune keeps for it is
// the rate of its attribute row.
class RuneSubAttrGroupStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/RuneSubAttrGroup";

    std::string ID;
    std::string GroupID;
    std::string AttributeID;
    float ValueMin = 0;
    float ValueMax = 0;
    float Weight = 0;
    int Absolute = 0;

    // Keyed by ID; a later row of the same ID replaces the earlier one.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<RuneSubAttrGroupStaticData> GetStaticData(std::string_view id);
};
ENG_RECORD_DECLARE(RuneSubAttrGroupStaticData)

} // namespace Game
