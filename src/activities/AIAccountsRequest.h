#pragma once

#include "engine/reflect/Reflect.h"

namespace Game {

// The body of "ActivityHandler.QueryAIAccounts": how many accounts to draw.
class AIAccountsRequest {
public:
    int Count = 0;
};

ENG_RECORD(AIAccountsRequest, ENG_FIELD(Count))

} // namespace Game
