#pragma once

#include <memory>
#include <vector>

#include "challenges/KingRankData.h"
#include "engine/reflect/Reflect.h"
#include "items/ItemData.h"

namespace Game {

// The world king ranking as the game server sends it: the player's own row, the ranking and the items the reply
// hands out.
class KingRankDataList {
public:
    std::shared_ptr<KingRankData> MyData = std::make_shared<KingRankData>();
    std::vector<std::shared_ptr<KingRankData>> RankList;
    std::vector<std::shared_ptr<ItemData>> Items;
};

ENG_RECORD(KingRankDataList, ENG_FIELD(MyData), ENG_FIELD(RankList), ENG_FIELD(Items))

} // namespace Game
