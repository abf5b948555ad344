#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The player's progress in the event tower: the highest floor cleared (0 for none).
class ActivityUnlimitedTowerData {
public:
    static constexpr const char* LayerKey = "Layer";

    std::string _id;
    int Layer = 0;
};

ENG_RECORD(ActivityUnlimitedTowerData, ENG_FIELD(_id), ENG_FIELD(Layer))

} // namespace Game
