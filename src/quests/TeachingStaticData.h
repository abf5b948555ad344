#pragma once

#include <vector>

namespace Game {

// The tutorial table. So far what the stage screens ask: the tutorials triggered at the end of a battle and those
// triggered by the return to the stage list, none of either until the table lands with the tutorial.
class TeachingStaticData {
public:
    static std::vector<int> GetStaticDataList_IsBattle() { return {}; }
    static std::vector<int> GetStaticDataList_BackToStage() { return {}; }
};

} // namespace Game
