#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the equipment table, as far as items and attributes read it. `AttributeID` is the base attribute row
// and `LevelAttributeID` the row that the level reference rate scales.
class EquipStaticData {
public:
    std::string ID;
    std::string SetID;
    std::string TeamAttribute;
    std::string Tags;
    std::string GemHole;
    std::string SubAttrGroup;
    int SubAttrCount = 0;
    std::string LevelGroup;
    std::string AttributeID;
    std::string LevelAttributeID;

    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<EquipStaticData> GetStaticData(const std::string& id);

    // The non-empty parts of GemHole as integers, one per gem hole; split on first use and kept.
    const std::vector<int>& HoleList() const;

private:
    mutable std::shared_ptr<std::vector<int>> holeList_;
};
ENG_RECORD_DECLARE(EquipStaticData)

} // namespace Game
