#pragma once

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

class RoomBattlePolicy;

// The battle controller of a room, beside the room connection. So far what the level design calls when a room
// battle's level is set up; hooking the monsters' creation, the remote players and starting the first wave land
// with the rooms.
class RoomControl : public eng::Component {
public:
    std::shared_ptr<Game::RoomBattlePolicy> BattlePolicy;
    // The level design of the room battle has been set up.
    bool IsLevelInit = false;

    void OnLevelInit();

    std::string_view TypeName() const override { return "RoomControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(RoomControl)

} // namespace Game
