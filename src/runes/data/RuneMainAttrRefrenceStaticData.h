#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;

// One row of "StaticData/RuneMainAttrRefrence": a rune main attribute at one level, an attribute row times a rate.
class RuneMainAttrRefrenceStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/RuneMainAttrRefrence";

    std::string ID;
    int Level = 0;
    std::string AttributeID;
    float AttributeRate = 1;

    // Each row is appended to its ID's list, in table order; every fill clears and reloads, whatever the flag.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The first row of that id at that level, or null.
    static std::shared_ptr<RuneMainAttrRefrenceStaticData> GetStaticData(std::string_view id, int level);

    // A new sum of AttributeID times AttributeRate when the table finds this row's id and level; a blank row
    // otherwise. Never null.
    std::shared_ptr<Game::AttributeStaticData> AttributeStaticData() const;
};
ENG_RECORD_DECLARE(RuneMainAttrRefrenceStaticData)

} // namespace Game
