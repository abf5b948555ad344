#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// One abyss set of a week: at most MaxCount players of the same layer, ranked against one another.
class AbyssSet {
public:
    static constexpr int MaxCount = 20;
    static constexpr int MaxLayer = 7;
    static constexpr const char* WeekKey = "Week";
    static constexpr const char* LayerKey = "Layer";
    static constexpr const char* CountKey = "Count";

    std::string _id;
    int Week = 0;
    int Layer = 0;
    int Count = 1;
};

ENG_RECORD(AbyssSet, ENG_FIELD(_id), ENG_FIELD(Week), ENG_FIELD(Layer), ENG_FIELD(Count))

} // namespace Game
