#pragma once

#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "stage/BattlePiece.h"
#include "stage/ILevelDesignPolicy.h"

namespace Game {

class AccountData;
class BattleStageControl;
class CharacterControl;
class CharacterData;
class ExpeditionData;
class RoleData;
class SceneResultData;
class WWWError;

// The expedition fight, added to the level design's object for expedition stages, where it is also the outcome
// policy. It fights the stored team of the run's current stage: once the battle has begun (the stage's start-up sets
// its fighters' HP afresh), the player's fighters and the opposing ones start with the damage the run carries, the
// opposing fighters stand in a row from the level design's second random born point and run the network AI. Once every
// opposing fighter asked for exists, it checks the end once a second: the opposing side down first (a win, also when
// both sides fell), then the own side (a loss); running out of time loses. The end puts the fight's damage into the
// held run, sends it with the end of the stage and opens the result panel, whose OK goes back to the lobby.
//
// Bad data is survived: without a held run or an opposing team for its stage the fight does not start (logged, a
// box, back to the lobby); an opposing fighter whose model fails is no longer waited for; an error reply to the end
// shows a box whose OK goes back to the lobby, the run keeping the damage put in.
//
// The stage hands it its battle when it attaches it (JoinBattle); without one the fight never begins.
class ExpeditionBattleControl : public eng::Component, public ILevelDesignPolicy, public BattlePiece {
public:
    // The opposing team before the set-up asked for it.
    static constexpr int DefaultEnemyCount = 4;
    // Gap between two opposing fighters in their row.
    static constexpr float EnemySpacing = 2.0f;
    // Real seconds between two end checks.
    static constexpr float CheckInterval = 1.0f;

    // The battle this fight belongs to.
    eng::Ref<BattleStageControl> Battle;
    std::shared_ptr<AccountData> EnemyAccountData;
    // The run held by the expedition manager (the same object).
    std::shared_ptr<Game::ExpeditionData> ExpeditionData;
    // The opposing fighters in the order they came into being, and the player's.
    std::vector<eng::Ref<CharacterControl>> Enemys;
    std::vector<eng::Ref<CharacterControl>> Players;
    // The opposing fighters that must exist before the end checks start.
    int EnemyCount = DefaultEnemyCount;
    // No end check runs before this engine time.
    float LastUpdateTime = 0;

    void JoinBattle(BattleStageControl& battle) override;

    void OnTimeUp() override;
    void OnPlayerDead() override {}
    void OnWaveFail(MissionComplateType /*inFailType*/) override {}
    void OnWaveCompleted() override {}

    // Puts a damage rate on a fighter: HP = (100 - rate) / 100 x its maximum, worked out in single precision and
    // kept in 64 bits (saturating); a rate outside 0 to 100 counts as the nearer end.
    static void SetDamageHP(CharacterData& inData, int inDamageRate);
    // Where the opposing fighter of row index `index` stands: the point's position plus its right (the unit right
    // turned by its rotation) times the index times the spacing.
    static eng::Vector3 EnemyPlace(eng::Vector3 inPosition, eng::Quaternion inRotation, int inIndex);
    static bool IsAllCharacterDead(const std::vector<eng::Ref<CharacterControl>>& inList);
    void CreateEnemy(const AccountData& inOwner, const RoleData& inRole, int inIndex);
    void ProcessEndGame(bool inWin);
    // The set-up has asked for every opposing fighter.
    bool EnemiesAsked() const { return enemiesAsked_; }
    // The end check: at most once a second, once every opposing fighter asked for exists.
    void CheckEnd();

    std::string_view TypeName() const override { return "ExpeditionBattleControl"; }
    void Awake() override;
    void Start() override;
    void Update() override { CheckEnd(); }

private:
    eng::Routine SetUp();
    bool BattleStarted() const;
    void RebuildPlayers();
    // No run or no opposing team: the fight ends before it starts and the player goes back to the lobby.
    void AbortFight();
    void OnEndReply(bool inWin, const std::shared_ptr<WWWError>& inError,
                    const std::shared_ptr<SceneResultData>& inResult);

    bool ended_ = false;
    // The set-up has asked for every opposing fighter; creations that fail after it lower EnemyCount.
    bool enemiesAsked_ = false;
    int enemiesFailed_ = 0;
};
ENG_REGISTER_COMPONENT(ExpeditionBattleControl)

} // namespace Game
