#pragma once

#include "engine/reflect/Reflect.h"
#include "events/data/OnlineRewardRecords.h"
#include "items/data/CreateItemResult.h"

namespace Game {

// The reply of a claim: the record after it and the reward.
class OnlineRewardReceiveResult {
public:
    Game::OnlineRewardRecord OnlineRewardRecord;
    CreateItemResult Rewards;
};
ENG_RECORD(OnlineRewardReceiveResult, ENG_FIELD(OnlineRewardRecord), ENG_FIELD(Rewards))

} // namespace Game
