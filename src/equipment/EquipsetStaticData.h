#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of "StaticData/Equipset": an equipment set with the attribute rows of its 2-, 4- and 6-piece bonuses
// (cumulative) and its whole-set effects.
class EquipsetStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/Equipset";

    std::string SetID;
    std::string SetAttrID_2;
    std::string SetAttrID_4;
    std::string SetAttrID_6;
    std::string WholeGoldEffectList;
    std::string WholePurpleEffectList;
    std::string LobbyGoldEffectList;
    std::string LobbyPurpleEffectList;

    // A later row of the same SetID replaces the earlier one.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<EquipsetStaticData> GetStaticData(std::string_view setId);
};
ENG_RECORD_DECLARE(EquipsetStaticData)

} // namespace Game
