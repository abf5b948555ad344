#pragma once

#include <cstdint>

#include "engine/assets/ComponentRegistry.h"
#include "engine/multiplayer/NetworkManager.h"
#include "engine/routine/Routine.h"

namespace Game {

class CharacterControl;

// The older room layer's network manager. Hosting, it spawns a networked character for each new monster of the
// battle stage and starts the game with an empty message of type 48, which hides every client's room screen.
// Nothing in the client creates one: it exists only in a scene whose assets hold it.
class GameNetworkManager : public eng::mp::NetworkManager {
public:
    static constexpr std::uint16_t StartRoomMsgType = 48;

    // Set in the scene: no room screen is opened.
    bool IsForTest = false;
    bool IsServerRunner = false;

    // Host only: the empty start message to every client.
    void OnServerStartGame();
    // Stops client and host and makes the transport ready again.
    void StopAll();
    // A new monster without a networked character gets one, spawned on the layer.
    void SpawnMonster(Game::CharacterControl* inMonster);

    void OnStartServer() override;
    void OnStopServer() override;
    void OnStartClient() override;

    std::string_view TypeName() const override { return "GameNetworkManager"; }
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine WaitForStage();
};
ENG_REGISTER_COMPONENT(GameNetworkManager)

} // namespace Game
