#pragma once

#include <memory>
#include <string>
#include <vector>

#include "character/data/CampEnum.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "stage/BattlePiece.h"
#include "stage/ILevelDesignPolicy.h"

namespace eng {
class GameObject;
}

namespace Game {

class AccountData;
class AIFightData;
class AIPVPCamera;
class AIPVPHUD;
class AIPVPHUDView;
class AIPVPOrder;
class AIRoleFightInfo;
class BattleStageControl;
class CharacterControl;
class RoleData;

// The replay of a stored-team fight in the stored-team fight scene: it takes the server's decision
// (AIPVPManager::LastAIFightData) when it starts and acts it out round by round with real fighters. Nothing here
// changes the outcome: winners, hits, damage and critical flags all come from the reply; the fighters' own attacks
// deal nothing in this scene. It is also the scene's outcome policy and ignores the stage events: the replay
// decides the end itself and opens the result panel.
//
// The level design's first four random player born positions are the places: 0 the player's waiting place, 1 the
// player's fighting place, 2 the opponent's waiting place, 3 the opponent's fighting place. A role id of an order
// is the position of the role in its account's role map (in map order).
//
// Bad replies are survived: a fighter whose model fails is counted as answered and left out, a round missing from a
// side's list plays as an empty hit list that is not won (logged), a recorded skill without a table row and a
// fighter without normal skills play no skill, and hits still land. The round ends when every recorded hit has
// landed; idle attacks of a fighter that outlived its hits end with their round.
//
// The stage hands it its battle before it starts (JoinBattle); without one it replays with no places, no stage
// input or camera to take over and no fighters made, and opens the result panel.
class AIPVPControl : public eng::Component, public ILevelDesignPolicy, public BattlePiece {
public:
    // Squared distance below which a walking fighter stops (distance 5).
    static constexpr float CheckSkillRange = 25;
    // Steering steps of a walk and the gap after each hit, in game seconds.
    static constexpr float MoveStep = 0.2f;
    static constexpr float HitGap = 0.2f;
    // Spacing of a row of waiting fighters.
    static constexpr float RowSpacing = 1.5f;
    // Game seconds a refused skill is tried again before it is given up (logged).
    static constexpr float SkillRetryLimit = 5;
    static constexpr const char* HUDName = "UI/AIPVP/AIPVPHUD";

    // The battle this replay belongs to.
    eng::Ref<BattleStageControl> Battle;
    std::vector<eng::Ref<CharacterControl>> Players;
    std::vector<eng::Ref<CharacterControl>> Enemys;
    eng::Ref<Game::AIPVPCamera> AIPVPCamera;
    eng::Ref<Game::AIPVPHUD> AIPVPHUD;
    // Takes the heads-up panel that opened for this replay (its registration hands it over).
    template <class HUD> void HoldHUD(HUD* hud) {
        AIPVPHUD.Reset(hud);
        hudView_ = hud;
    }
    std::shared_ptr<Game::AIFightData> AIFightData;
    eng::Ref<CharacterControl> NowPlayer;
    eng::Ref<CharacterControl> NowEnemy;
    int NowRound = 0;
    // Recorded hits of the current round (both sides) not yet landed.
    int AllSkillCount = 0;
    // The rounds played so far, and whether the result panel has been asked for (the replay is over).
    int RoundsPlayed = 0;
    bool IsReplayOver = false;

    // The four places.
    eng::GameObject* PlayerWaitPosition() const;
    eng::GameObject* PlayerFightPosition() const;
    eng::GameObject* EnemyWaitPosition() const;
    eng::GameObject* EnemyFightPosition() const;
    int PlayerRoleCount() const;
    int EnemyRoleCount() const;

    eng::Routine RunAIPVP();
    void InitCharacters();
    void CreateHelper(const AccountData& inAccount, RoleData& inRole, std::vector<eng::Ref<CharacterControl>>& list,
                      eng::GameObject* inWaitPosition, CampEnum inCamp);
    // Puts the fighter at row index `index` of a row at the place: right of the place by RowSpacing per index,
    // facing as the place faces.
    static void SetPosition(CharacterControl& fighter, const eng::GameObject& place, int index);
    // The fighters of the list in the order's order: for each id below the role map's size, the first fighter of
    // that role's character. Fighters that match no entry are left out.
    static std::vector<eng::Ref<CharacterControl>> SortByOrder(const AccountData& inAccount, const AIPVPOrder& inOrder,
                                                               const std::vector<eng::Ref<CharacterControl>>& list);
    eng::Routine PlayerFight(eng::Ref<CharacterControl> attacker, eng::Ref<CharacterControl> target,
                             const AIRoleFightInfo* info, int round);
    eng::Routine UseSkill(std::string skillId, eng::Ref<CharacterControl> target, eng::Ref<CharacterControl> attacker,
                          int round);
    eng::Routine Move(eng::Ref<CharacterControl> fighter, eng::Vector3 place, int round);
    void DisplayRoleFightResult(int round);
    void DisplayFightResult();

    // The replay decides the end: the stage events change nothing.
    void OnTimeUp() override {}
    void OnPlayerDead() override {}
    void OnWaveFail(MissionComplateType) override {}
    void OnWaveCompleted() override {}

    void JoinBattle(BattleStageControl& battle) override;

    std::string_view TypeName() const override { return "AIPVPControl"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;

private:
    // The round whose fights may still act; an older round's routines stop at their next step.
    bool IsRoundOn(int round) const { return round == playingRound_; }
    void RefreshHUD();
    // The level design's random player born position of that index, or none.
    eng::GameObject* PlaceOf(int index) const;

    int playingRound_ = -1;
    // The held heads-up panel as the replay redraws it; read only while AIPVPHUD is alive.
    AIPVPHUDView* hudView_ = nullptr;
    // Fighters asked for, and creations answered (made or failed).
    int asked_ = 0;
    int answered_ = 0;
};
ENG_REGISTER_COMPONENT(AIPVPControl)

} // namespace Game
