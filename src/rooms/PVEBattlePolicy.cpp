#include "rooms/PVEBattlePolicy.h"

#include "challenges/KingBattlePanel.h"
#include "engine/core/GameObject.h"
#include "rooms/GNetCharacter.h"
#include "rooms/KingFightScoresData.h"
#include "rooms/NetCharacterInfo.h"
#include "rooms/NetPlayerInfo.h"
#include "rooms/RoomControl.h"

namespace Game {

void PVEBattlePolicy::Start() {
    RoomControl->StartProcessNetMainPlayer();
    RoomControl->PrcoessAIPlayers([this] { IsAIPlayersReady = true; });
    DisplayScore();
}

void PVEBattlePolicy::DisplayScore() {
    KingFightScoresData scores;
    if (RoomControl->NetPlayerInfoMap)
        for (const auto& [id, member] : *RoomControl->NetPlayerInfoMap) {
            KingScoreRecord& record = scores.ScoreMap[id];
            record.ScoreID = id;
            if (member) record.ScoreData.Name = member->Name;
        }
    KingBattlePanel::ShowKingBattlePanel([scores = std::move(scores)](KingBattlePanel* overlay) {
        if (overlay) overlay->ShowKingScoreData(scores, false);
    });
}

void PVEBattlePolicy::OnSetRoomMaster(bool inIsMaster) {
    for (GNetCharacter* character : RoomControl->GetAllCharacters())
        if (character->Info && character->Info->IsMonster && character->gameObject().activeInHierarchy())
            character->SetToBeServerMonster(inIsMaster);
}

} // namespace Game
