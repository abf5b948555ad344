#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "rooms/KingFightScoresData.h"
#include "rooms/RoomBattlePolicy.h"

namespace Game {

class CharacterControl;
class KingResult;
class KingScoreSyncData;
class RoomControl;

// The king room's battle policy. Every member fights in one arena; one fighter at a time is the king, alone in its
// camp against the others. The room server picks the king ("King", with the previous king as "OKing"), keeps the
// scores ("ScoreMap" with "STime"), ends the fight ("GameOver") and sends each member its result ("RealScore");
// the client applies the king, shows the scores, puts its own dead fighters back on their spawn points and shows
// the result.
class PVPBattlePolicy : public RoomBattlePolicy {
public:
    static constexpr const char* KingKey = "King";
    static constexpr const char* OldKingObjectIDKey = "OKing";
    static constexpr const char* ScoreSyncDataKey = "ScoreMap";
    static constexpr const char* IsGameOverKey = "GameOver";
    static constexpr const char* StageTimeKey = "STime";
    static constexpr const char* GameReadyKey = "GReady";
    static constexpr const char* GameStartKey = "GStart";
    // Seconds between an own fighter's death and its return to its spawn point.
    static constexpr int CountDown = 5;
    static constexpr const char* PlayerEffectFile = "FX_KingTarget";
    // The stage timer's mark that tells of the double points.
    static constexpr float DoubleScoreTime = 60.0f;

    PVPBattlePolicy() = default;
    explicit PVPBattlePolicy(Game::RoomControl& inRoomControl) : RoomControl(&inRoomControl) {}

    Game::RoomControl* RoomControl = nullptr;
    KingFightScoresData KingFightScoreData;
    // The member's result, once it arrived.
    std::shared_ptr<KingResult> Result;

    // The creation sequence: the score table, the overlay, {"GReady": 1}.
    void Start();
    // A king has been set.
    bool IsKingBattleStarted() const { return !KingFightScoreData.NowKingScoreID.empty(); }
    // The local main fighter is networked and is the king.
    bool IsMainPlayerKing() const;

    // The game start: own fighters bound, the AI members' made, the spawn point, the room master's AI routine,
    // the overlay, the marker effect and the entry item.
    void OnGameStart();
    // The king change for the fighter a "King" command reached.
    void RPCSetKing(GNetCharacter& inKing, const nlohmann::ordered_json& inData);
    // Makes the fighter the king with that status: the score table, its statuses and full HP, the AI, the camps
    // and the HUD's boss.
    void SetKing(GNetCharacter& inKing, const std::string& inStatusID);
    // The previous king loses the status; the change toast.
    void ProcessOldKing(GNetCharacter& inOld, GNetCharacter& inKing, const std::string& inStatusID);
    void ShowStartKingMessage(GNetCharacter& inKing);
    // Moves a networked fighter to the spawn point of its member's place among the sorted member ids.
    void SetRandomPosition(GNetCharacter& inCharacter);
    void ProcessLevelOver();
    void RpcSyncScores(const KingScoreSyncData& inData);
    // Opens the overlay when needed and shows the score table, sorted.
    void DisplayScore();

    // The spawn point index of a member: its place among the room's member ids sorted as text, or 0 outside the
    // level's spawn points (or without the member).
    static std::size_t SpawnIndex(const Game::RoomControl& inRoom, const std::string& inScoreID,
                                  std::size_t inSpawnCount);
    // Lowers the local count of the entry item by one when the account holds it.
    static void LowerEntryItem(const std::string& inItemID);
    // The box of a link closed before the end, whose OK goes back to the lobby.
    static void ShowDisconnectBox();
    // The local main fighter of the battle stage, or none.
    static Game::CharacterControl* MainFighter();

    CampEnum RemotePlayerCamp() const override { return CampEnum::PLAYER_CAMP; }
    bool IsRemotePlayerCanBeHit() const override { return true; }
    // Monsters: false. Every other fighter: true, and an owned one goes back to its spawn point 5 s later.
    bool CheckReviveProcess(GNetCharacter& inCharacter) override;
    void OnRevive(GNetCharacter& inCharacter, const nlohmann::ordered_json& inData) override;
    void OnDamaged(GNetCharacter& inCharacter, const DamageInfo& inInfo) override;
    void OnCommand(GNetCharacter& inCharacter, const nlohmann::ordered_json& inData) override;
    void OnCommand(const nlohmann::ordered_json& inData) override;
    void OnNewNetCharacter(GNetCharacter& inCharacter) override;
    void OnDestroyNetCharacter(GNetCharacter& inCharacter) override;
    void OnLevelOver(bool /*success*/) override {}
    void OnConnectionClosed() override;

private:
    eng::Routine AIStartRoutine();
    eng::Routine ReviveRoutine(eng::Ref<GNetCharacter> inCharacter);
};

} // namespace Game
