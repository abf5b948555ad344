#pragma once

#include <memory>

#include "engine/reflect/Reflect.h"
#include "items/data/CreateItemResult.h"

namespace Game {

// The reply of a battle-pass claim: the items it gave.
class BattlePassRewardResult {
public:
    std::shared_ptr<CreateItemResult> Rewards = std::make_shared<CreateItemResult>();
};
ENG_RECORD(BattlePassRewardResult, ENG_FIELD(Rewards))

} // namespace Game
