#pragma once

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace Game {

// The account's guild-boss point record; Score is the total of points.
class PlayerPVETotalPoint {
public:
    std::int64_t Score = 0;
};
ENG_RECORD(PlayerPVETotalPoint, ENG_FIELD(Score))

} // namespace Game
