#include "rooms/PVEBattlePolicy.h"

#include "engine/core/GameObject.h"
#include "rooms/GNetCharacter.h"
#include "rooms/NetCharacterInfo.h"
#include "rooms/RoomControl.h"

namespace Game {

void PVEBattlePolicy::Start() {
    RoomControl->StartProcessNetMainPlayer();
    RoomControl->PrcoessAIPlayers([this] { IsAIPlayersReady = true; });
}

void PVEBattlePolicy::OnSetRoomMaster(bool inIsMaster) {
    for (GNetCharacter* character : RoomControl->GetAllCharacters())
        if (character->Info && character->Info->IsMonster && character->gameObject().activeInHierarchy())
            character->SetToBeServerMonster(inIsMaster);
}

} // namespace Game
