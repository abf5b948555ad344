#pragma once

#include <vector>

namespace eng {

// The roles of the game's layers, for Physics::ConfigureDefaultMatrix. Layers not named keep meeting everything.
struct LayerPlan {
    std::vector<int> fighterLayers;   // fighter bodies of every camp (monsters, player camp, boss)
    std::vector<int> missileLayers;   // missiles of every camp
    std::vector<int> breakableLayers; // objects broken by missiles and by fighters walking into them
    std::vector<int> sceneryLayers;   // ground, walls and the default layer
    std::vector<int> volumeLayers;    // traps, trigger areas and transfer points
    int deadLayer = -1;               // dead or invisible fighters; -1 when the game has none
};

} // namespace eng
