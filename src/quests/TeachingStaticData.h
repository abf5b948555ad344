#pragma once

#include <vector>

namespace Game {

// The tutorial table. So far what the end of a story asks: the tutorials triggered at the end of a battle, none
// until the table lands with the tutorial.
class TeachingStaticData {
public:
    static std::vector<int> GetStaticDataList_IsBattle() { return {}; }
};

} // namespace Game
