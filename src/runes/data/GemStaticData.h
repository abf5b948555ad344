#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "content/StaticTable.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;

// One row of "StaticData/Gem": a gem, the hole kind it fits (Color), its attributes (an attribute group), what
// taking it out with payment costs and what one upgrade costs. Filled once unless forced.
class GemStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/Gem";

    std::string GemID;
    int Color = 0;
    std::string Icon;
    std::string AttributeGroup;
    bool IsGeneric = false;
    int RemoveCost = 0;
    std::string UpgradeItemID;
    int MoneyCost = 0;

    static StaticTable<GemStaticData>& Table();
    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<GemStaticData> GetStaticData(const std::string& id);

    // The attribute set of AttributeGroup as the attribute-group table sums it; a blank row when none. Never null.
    std::shared_ptr<Game::AttributeStaticData> AttributeStaticData() const;
};
ENG_RECORD_DECLARE(GemStaticData)

} // namespace Game
