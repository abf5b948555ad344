#pragma once

#include <cstddef>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The player's record of one scene: its id and the star string (one "1" or "0" per star condition).
class SceneData {
public:
    std::string SceneID;
    std::string StarString = "000";
    int TodayCount = 0;
    int ResetCount = 0;

    // The sum of the first three characters of the star string read as digits (others count 0).
    int Star() const {
        int sum = 0;
        for (std::size_t i = 0; i < StarString.size() && i < 3; ++i)
            if (StarString[i] >= '0' && StarString[i] <= '9') sum += StarString[i] - '0';
        return sum;
    }
};

ENG_RECORD(SceneData, ENG_FIELD(SceneID), ENG_FIELD(StarString), ENG_FIELD(TodayCount), ENG_FIELD(ResetCount))

} // namespace Game
