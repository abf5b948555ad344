#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class RoomControl;

// The room connection of a real-time room. So far whether a room is in use (the instance) and its battle
// controller; the connection, messages and replication land with the rooms.
class RoomNetworkManager : public eng::Component {
public:
    // The room connection in use, or none.
    static RoomNetworkManager* Instance();

    eng::Ref<Game::RoomControl> RoomControl;
    // The level design the room chose for its battle; empty when none. The next scene load takes it once.
    std::string NowLevelDesign;

    // The scene ends: when a room battle runs (a room link whose room has a battle policy, and a battle stage),
    // the room link is destroyed.
    static void OnOverBattleScene();

    std::string_view TypeName() const override { return "RoomNetworkManager"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;
};
ENG_REGISTER_COMPONENT(RoomNetworkManager)

} // namespace Game
