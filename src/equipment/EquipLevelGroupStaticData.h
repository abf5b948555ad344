#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// One level of an equipment level group: the experience that level takes, the sell-price multiplier and the
// rate that scales the level attribute row.
class EquipLevelGroupStaticData {
public:
    std::string LevelGroup;
    int Level = 0;
    int Exp = 0;
    float SellRate = 0;
    float AttrRate = 0;

    static void InitStaticData(std::string_view text, bool force);
    // The row of that group and level, or null.
    static std::shared_ptr<EquipLevelGroupStaticData> GetStaticData(const std::string& group, int level);
    // True when this row's level is at least the highest equipment level the account level allows.
    bool IsMaxLevel(int accountEquipLevelLimit) const;
};
ENG_RECORD_DECLARE(EquipLevelGroupStaticData)

} // namespace Game
