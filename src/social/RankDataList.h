#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "items/data/ItemData.h"
#include "social/data/RankData.h"

namespace Game {

// A ranking reply: the top rows, the player's own row, and the player's items that the reply changed.
class RankDataList {
public:
    std::vector<std::shared_ptr<RankData>> Ranks;
    std::shared_ptr<RankData> PlayerData;
    std::vector<std::shared_ptr<ItemData>> Items;
};

ENG_RECORD(RankDataList, ENG_FIELD(Ranks), ENG_FIELD(PlayerData), ENG_FIELD(Items))

} // namespace Game
