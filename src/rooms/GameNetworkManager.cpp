/*
 * Connects the transport's host and client callbacks to the battle stage. On the host,
 * OnStartServer waits for a stage and hooks its monster callback, which leads to SpawnMonster. On
 * a client, a handler for the start message hides the room screens. IsServerRunner marks the time
 * of hosting, and both the wait and the start message check it.
 */
#include "rooms/GameNetworkManager.h"

#include "combat/CharacterControl.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/multiplayer/NetworkTransport.h"
#include "engine/multiplayer/NetworkWriter.h"
#include "rooms/NetCharacter.h"
#include "rooms/NetRoomUIControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

void GameNetworkManager::Start() {
    if (!IsForTest) NetRoomUIControl::ShowPanel(this);
}

void GameNetworkManager::OnDestroy() {
    StopAll();
}

void GameNetworkManager::OnStartClient() {
    if (!Transport) return;
    Transport->RegisterHandler(StartRoomMsgType, [](eng::mp::NetworkReader&) {
        for (NetRoomUIControl* screen : eng::Engine::Current().FindObjectsOfType<NetRoomUIControl>())
            screen->Hide();
    });
}

void GameNetworkManager::OnStartServer() {
    IsServerRunner = true;
    StartCoroutine(WaitForStage());
}

eng::Routine GameNetworkManager::WaitForStage() {
    while (!BattleStageControl::Instance())
        co_yield nullptr;
    // Hosting may have stopped during the wait. Hooking the stage now would install a callback
    // after OnStopServer had already done its clearing.
    if (!IsServerRunner) co_return;
    // The stage keeps the callback and may outlive this component, so it captures a reference that
    // is checked at each call instead of a bare this.
    eng::Ref<GameNetworkManager> self(this);
    BattleStageControl::Instance()->MonsterBornCallback = [self](Game::CharacterControl* monster) {
        if (GameNetworkManager* manager = self.Get()) manager->SpawnMonster(monster);
    };
}

void GameNetworkManager::OnStopServer() {
    IsServerRunner = false;
    if (BattleStageControl* stage = BattleStageControl::Instance()) stage->MonsterBornCallback = nullptr;
}

void GameNetworkManager::OnServerStartGame() {
    if (!IsServerRunner || !Transport) return;
    Transport->SendToAll(StartRoomMsgType, eng::mp::NetworkWriter());
}

void GameNetworkManager::StopAll() {
    if (!Transport) return;
    Transport->StopClient();
    Transport->StopHost();
    Transport->Shutdown();
    // Must come last: it sets up again what Shutdown has just taken down.
    Transport->Initialize();
}

void GameNetworkManager::SpawnMonster(Game::CharacterControl* inMonster) {
    if (!inMonster || inMonster->NetCharacter || !Transport || !PlayerTemplate) return;
    eng::GameObject* object = PlayerTemplate(&gameObject());
    auto* character = object ? object->GetComponent<NetCharacter>() : nullptr;
    if (!character) {
        eng::log::Error("older room: the player template has no networked character");
        return;
    }
    // The monster flag, name and fighter are set before Spawn, so the object is already filled in
    // when it goes to the transport.
    character->SetIsMonster(true);
    character->SetName(inMonster->gameObject().name());
    character->InitCharacterControl(inMonster);
    Transport->Spawn(*object);
}

} // namespace Game
