#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "rooms/KingFightScoresData.h"
#include "rooms/RoomBattlePolicy.h"

namespace Game {

class KingScoreSyncData;
class PVP1V1Result;
class RoomControl;

// The one-against-one room's battle policy: two members, each with its team (main fighter and helpers, or an AI
// member's fighters); a side's score is the share of its team's HP that remains. The room server starts the game
// ("GStart"), then the fight ("PVPStart"), sends the scores ("ScoreMap") and the time ("STime"), and ends the
// fight with each member's result ("IsWin"), which the client applies and shows.
class PVP1V1BattlePolicy : public RoomBattlePolicy {
public:
    static constexpr const char* PVPStartKey = "PVPStart";
    // The entry item spent per fight: the stored-team fights' ticket (AIPVPManager::EnterItemID).
    static constexpr const char* EntryItemID = "70";
    // Seconds between the result's arrival and the result panel.
    static constexpr float ResultDelay = 3.0f;

    PVP1V1BattlePolicy() = default;
    explicit PVP1V1BattlePolicy(Game::RoomControl& inRoomControl) : RoomControl(&inRoomControl) {}

    Game::RoomControl* RoomControl = nullptr;
    KingFightScoresData KingFightScoreData;
    std::vector<eng::Ref<GNetCharacter>> AllMyCharacters;
    std::vector<eng::Ref<GNetCharacter>> AllEnemyCharacters;
    // The result, once it arrived.
    std::shared_ptr<PVP1V1Result> Result;
    // The game start and the fight start have run (for the screens and tests).
    bool IsGameStarted = false;
    bool IsFightStarted = false;

    // The creation sequence: the score table, the overlay, {"GReady": 1}, the start panel loaded but not shown.
    void Start();
    // The fighter's side's HP share in ten-thousandths (64-bit sums, 0 without a maximum) as its member's score.
    void ComputeScore(GNetCharacter& inCharacter);
    // Places a fighter by its member's spawn point: the main fighter on it, helpers and AI members' fighters
    // 2 units to its right or left.
    void SetPosition(GNetCharacter& inCharacter);
    void RpcSyncScores(const KingScoreSyncData& inData);
    // Opens the overlay when needed and shows each member's HP share.
    void DisplayScore();

    CampEnum RemotePlayerCamp() const override { return CampEnum::ENEMY_CAMP; }
    bool IsRemotePlayerCanBeHit() const override { return true; }
    bool CheckReviveProcess(GNetCharacter& /*inCharacter*/) override { return true; }
    void OnRevive(GNetCharacter& inCharacter, const nlohmann::ordered_json& inData) override;
    void OnDamaged(GNetCharacter& inCharacter, const DamageInfo& inInfo) override;
    void OnCommand(const nlohmann::ordered_json& inData) override;
    void OnNewNetCharacter(GNetCharacter& inCharacter) override;
    void OnDestroyNetCharacter(GNetCharacter& inCharacter) override;
    void OnLevelOver(bool /*success*/) override {}
    void OnConnectionClosed() override;

private:
    eng::Routine ProcessGameStart();
    eng::Routine ProcessPVPStart();
    eng::Routine ProcessLevelOver(std::shared_ptr<PVP1V1Result> inResult);
};

} // namespace Game
