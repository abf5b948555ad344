#pragma once

#include "engine/reflect/Reflect.h"
#include "items/data/CreateItemResult.h"

namespace Game {

// The reply of an exchange or a single break: the reward body and the account's money afterwards.
class ItemExchangeResult {
public:
    Game::CreateItemResult CreateItemResult;
    int NowMoney = 0;
};

ENG_RECORD(ItemExchangeResult, ENG_FIELD(CreateItemResult), ENG_FIELD(NowMoney))

} // namespace Game
