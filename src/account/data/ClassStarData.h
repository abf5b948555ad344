#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// Which star-step rewards of a scene class and scene type were taken.
class ClassStarData {
public:
    std::string _id;
    std::string ClassID;
    // The scene type, as in the star-reward table.
    int Type = 1;
    std::vector<int> GetRewards;
};

ENG_RECORD(ClassStarData, ENG_FIELD(_id), ENG_FIELD(ClassID), ENG_FIELD(Type), ENG_FIELD(GetRewards))

} // namespace Game
