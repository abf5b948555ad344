#pragma once

#include <memory>
#include <vector>

#include "challenges/data/AIPVPRankData.h"
#include "engine/reflect/Reflect.h"
#include "items/data/ItemData.h"

namespace Game {

// The reply of an extra-reward claim: the player's updated ladder record and the reward lines.
class AIPVPExtraRewardData {
public:
    std::shared_ptr<AIPVPRankData> Data;
    std::vector<std::shared_ptr<ItemData>> Items;
};

ENG_RECORD(AIPVPExtraRewardData, ENG_FIELD(Data), ENG_FIELD(Items))

} // namespace Game
