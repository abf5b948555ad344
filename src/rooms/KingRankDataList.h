#pragma once

#include <memory>
#include <vector>

#include "challenges/data/BestKingScoreData.h"
#include "challenges/data/KingRankData.h"
#include "challenges/data/KingSetting.h"
#include "engine/reflect/Reflect.h"
#include "items/data/ItemData.h"

namespace Game {

// The world king ranking as the game server sends it: the king buff rotation, the player's own row, the ranking,
// the player's best-score accounting and the items the reply hands out.
class KingRankDataList {
public:
    std::shared_ptr<KingSetting> Settings = KingSetting::CreateDefaultSetting();
    std::shared_ptr<KingRankData> MyData = std::make_shared<KingRankData>();
    std::vector<std::shared_ptr<KingRankData>> RankList;
    std::shared_ptr<BestKingScoreData> BestData = std::make_shared<BestKingScoreData>();
    std::vector<std::shared_ptr<ItemData>> Items;
};

ENG_RECORD(KingRankDataList, ENG_FIELD(Settings), ENG_FIELD(MyData), ENG_FIELD(RankList), ENG_FIELD(BestData),
           ENG_FIELD(Items))

} // namespace Game
