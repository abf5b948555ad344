#pragma once

#include "engine/reflect/Reflect.h"

namespace Game {

// The side a fighter or a missile fights on. A fighter is a target only for the other camps.
enum class CampEnum { NONE = 0, PLAYER_CAMP = 1, ENEMY_CAMP = 2 };
ENG_ENUM(CampEnum, NONE, PLAYER_CAMP, ENEMY_CAMP)

} // namespace Game
