#pragma once

#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// How a stage ended; the failure types travel to the server as their names. There is no 4.
enum class MissionComplateType {
    None = 0,
    Normal = 1,
    MopUp = 2,
    DramaSkip = 3,
    Fail_Dead = 5,
    Fail_Timeout = 6,
    Fail_NpcDead = 7
};
ENG_ENUM(MissionComplateType, None, Normal, MopUp, DramaSkip, Fail_Dead, Fail_Timeout, Fail_NpcDead)

// The type's name ("Fail_Dead"); empty for a value without a name.
std::string_view MissionComplateTypeName(MissionComplateType type);

} // namespace Game
