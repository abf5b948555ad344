#pragma once

#include <memory>
#include <vector>

#include "challenges/data/AbyssPlayerData.h"
#include "engine/reflect/Reflect.h"
#include "items/data/ItemData.h"

namespace Game {

// The reply of the abyss query: the players of the player's set, and the week reward when this reply hands it out.
class AbyssPlayerContainer {
public:
    std::vector<std::shared_ptr<AbyssPlayerData>> Datas;
    std::vector<std::shared_ptr<ItemData>> WeekReward;
};

ENG_RECORD(AbyssPlayerContainer, ENG_FIELD(Datas), ENG_FIELD(WeekReward))

} // namespace Game
