#pragma once

#include <cstdint>
#include <memory>

#include "engine/routine/Routine.h"
#include "rooms/KingFightScoresData.h"
#include "rooms/RoomBattlePolicy.h"

namespace Game {

class AccountManager;
class PVERankDataList;
class PVEResult;
class RoomControl;

// The co-operative room's battle policy: the other players stand beside this one and local hits pass through them;
// the room master runs the monsters. At creation it fills the score table, opens the in-room overlay, tells the
// room the level is loaded and binds the own and AI members' fighters. The room server starts the fight
// ("PVEStart"), reports this member's damage ("BossDamage") and sends the end ("GameOver" with the member's result),
// after which the result is applied and the mode's result screen shown. Players are not revived: an own fighter's
// death is told to the room ("Dead").
class PVEBattlePolicy : public RoomBattlePolicy {
public:
    static constexpr const char* LevelLoadedKey = "LLoaded";
    static constexpr const char* DeadEventKey = "Dead";
    static constexpr const char* GameOverKey = "GameOver";
    static constexpr const char* PVEStartKey = "PVEStart";
    static constexpr const char* BossDamageKey = "BossDamage";
    static constexpr const char* ScoreMapKey = "ScoreMap";
    static constexpr const char* StageTimeKey = "STime";
    // The status every local player fighter gets when it is bound, in every kind of room battle.
    static constexpr const char* StartBuff = "33";
    // Seconds between the end's arrival and the result.
    static constexpr float ResultDelay = 3.0f;
    // Seconds between two passes of the score sync loop.
    static constexpr float ScoreSyncInterval = 0.8f;

    explicit PVEBattlePolicy(Game::RoomControl& inRoomControl) : RoomControl(&inRoomControl) {}

    Game::RoomControl* RoomControl;
    KingFightScoresData KingFightScoreData;
    // The room's damage ranking as it stood at creation.
    std::shared_ptr<Game::PVERankDataList> PVERankDataList;
    // The local account's damage in that ranking (0 without a row).
    std::int64_t thePlayerInitDamage = 0;
    // This member's damage in this fight, as the room server last reported it.
    int PVEDamage = 0;
    // Guard of the score sync: while it is set nothing is sent, and nothing clears it.
    bool IsMonsterHitSync = true;
    // The AI members' fighters exist (or there are none).
    bool IsAIPlayersReady = false;
    // The result the end sequence applied, once it arrived.
    std::shared_ptr<PVEResult> Result;
    // The end sequence has applied the result to the account (a result without the game server's reply has
    // nothing to apply; the step still ran).
    bool ResultApplied = false;

    // The creation sequence: the score table, the overlay, {"LLoaded": 1}, the score sync loop, the loading panel
    // hidden, the own fighters and the AI members' bound, and the auto-match index.
    void Start();
    // Opens (when needed) and refreshes the in-room overlay: one row per member with its damage in the ranking.
    void DisplayScore();
    // The same with the local member's row at its damage before the fight plus this fight's.
    void DisplayPVEScore(int inDamage);
    // The members' rows of that view: each one's damage in the ranking, the local member's plus inDamage.
    KingFightScoresData DamageRows(int inDamage) const;
    // A player fighter's HP share (NowHP x 10000 / MAX_HP, 0 without a maximum) as its member's score.
    void SetHPValue(GNetCharacter& inCharacter);

    CampEnum RemotePlayerCamp() const override { return CampEnum::PLAYER_CAMP; }
    bool IsRemotePlayerCanBeHit() const override { return false; }
    // Every networked monster whose object is active is handed to this client (true) or taken away (false).
    void OnSetRoomMaster(bool inIsMaster) override;
    // Monsters: false. Remote players: true. Own fighters: "Dead" to the room, the overlay refreshed, true.
    bool CheckReviveProcess(GNetCharacter& inCharacter) override;
    void OnDamaged(GNetCharacter& inCharacter, const DamageInfo& inInfo) override;
    void OnCommand(GNetCharacter& inCharacter, const nlohmann::ordered_json& inData) override;
    void OnCommand(const nlohmann::ordered_json& inData) override;
    void OnNewNetCharacter(GNetCharacter& inCharacter) override;
    void OnDestroyNetCharacter(GNetCharacter& inCharacter) override;
    void OnConnectionClosed() override;
    void OnChangeVisible(GNetCharacter& inCharacter) override;

private:
    // The fight starts: the first wave, the helpers bound and their AI started.
    void StartFight();
    eng::Routine ProcessLevelOver(std::shared_ptr<PVEResult> inResult);
    eng::Routine ScoreSyncLoop();
    void ApplyResult(const PVEResult& inResult);
    // The world-boss result panel, when the loaded level is the boss of the account's world-boss reply.
    static void ShowWorldBossResult(const PVEResult& inResult, AccountManager* inAccount);
    void ShowOverlay(const KingFightScoresData& inRows) const;
};

} // namespace Game
