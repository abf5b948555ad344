#pragma once

#include <memory>
#include <vector>

#include "account/data/AccountSubInfo.h"
#include "character/data/RoleData.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The reply of "AccountHandler.GetPlayerCard": another player's public summary and roles.
class PlayerCard {
public:
    static constexpr const char* CardIDKey = "CardID";

    std::shared_ptr<AccountSubInfo> Info;
    std::vector<std::shared_ptr<RoleData>> Roles;
};

ENG_RECORD(PlayerCard, ENG_FIELD(Info), ENG_FIELD(Roles))

} // namespace Game
