#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of "StaticData/RuneMajorAttrGroup": a candidate main attribute of a rune and the reference that gives
// its attribute at each level.
class RuneMajorAttrGroupStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/RuneMajorAttrGroup";

    std::string ID;
    std::string GroupID;
    std::string MainAttrRefrence;
    float Weight = 0;

    // Keyed by ID; a later row of the same ID replaces the earlier one.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<RuneMajorAttrGroupStaticData> GetStaticData(std::string_view id);
};
ENG_RECORD_DECLARE(RuneMajorAttrGroupStaticData)

} // namespace Game
