#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// One buff of the king rotation: the buff, its icon and its description's text key.
class KingBuffSetting {
public:
    std::string BuffID = "903";
    std::string Icon = "UI/MonsterImage/King_001";
    std::string Description = "UI_PVP_KingDescription1";

    std::string DescriptionText() const;
};

ENG_RECORD(KingBuffSetting, ENG_FIELD(BuffID), ENG_FIELD(Icon), ENG_FIELD(Description))

} // namespace Game
