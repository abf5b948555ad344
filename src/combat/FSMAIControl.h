#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/AIStateContainer.h"
#include "core/CoroutineManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class CharacterControl;
class FindTargetFSMAction;

// The runner of a fighter's AI state machine (AIStateContainer). It steps its own task scheduler once a frame
// while a battle runs, runs the current state's actions in order (each reports its end with EndAction), checks
// the transfers every PollingTime seconds of the wall clock, when an action list ends and when the fighter is
// hit, and keeps the target (re-found by itself under AutoTarget). The flags and attack-group cooldowns that
// conditions share are emptied by ClearStaticData when a battle starts and end with the run (RunState). Main
// thread.
class FSMAIControl : public eng::Component {
public:
    FSMAIControl();
    ~FSMAIControl() override;

    // ---- shared by every runner ----
    // Flags raised by transfers; a wave-scoped one is "<wave object name>_<flag>".
    static inline std::vector<std::string> GlobalFlagList;
    // Per "<wave object name>_<group>": the game time at which the attack group's cooldown ends.
    static inline std::map<std::string, float> AttackGroupCDTimeMap;
    static void ClearStaticData();
    // The raised flags as ["a","b"] ("[]" when none).
    static std::string GlobalFlagListString();
    // Raises a flag once.
    static void AddGlobalFlag(const std::string& inFlag);
    static bool HasGlobalFlag(const std::string& inFlag);

    // ---- fields ----
    // The machine, named by asset path on templates and spawn points.
    eng::DataAsset<AIStateContainer> AIContainer;
    AIState* NowState = nullptr;
    FSMAction* NowAction = nullptr;
    eng::Ref<CharacterControl> OperateCharacter;
    eng::Ref<CharacterControl> _Target;
    std::map<std::string, bool> BoolVars;
    std::map<std::string, int> IntVars;
    std::map<std::string, float> FloatVars;
    Game::CoroutineManager CoroutineManager;
    float StartTime = 0;
    float StateStartTime = 0;
    // The shared draw of one transfer check (random conditions).
    float CheckRandValue = 0;
    // The runner's own search, used to re-find a lost target.
    std::shared_ptr<Game::FindTargetFSMAction> FindTargetFSMAction;
    float LastUpdateAIHackTime = 0;
    std::set<const AIState*> IsSortedSet;
    // StartAI has run since the last StopAI.
    bool IsStarted = false;
    // Counts the action runs: each ChangeAction starts a new one. A late answer to an action (a loaded template)
    // ends the action only while its run is still current.
    std::uint64_t ActionRun = 0;

    // ---- the machine ----
    // Binds the fighter (the first on this object or below it, inactive ones included; else the previous one),
    // sets its back-link and enters the container's default state.
    void StartAI();
    // Drops every task (a dead fighter's machine rests until StartAI).
    void StopAI();
    void ChangeState(AIState* inState);
    void ChangeAction(FSMAction* inAction);
    // The current action has finished: the next action, else the transfers, else the list again.
    void EndAction();
    // Checks the any-state's transfers, then the current state's; true when the state changed.
    bool ProcessTransfer();
    bool CheckTransfer(AIState* inState);
    // Calls OnTransfer on every condition of the transfer whose Group is the passing group.
    void NotifyConditions(AIStateTransfer& inTransfer, int inGroup);
    // A hit reaction asks for a transfer check: the fighter's IsHit (or IsHitFlyOrDown) is set only around it.
    bool OnHit(bool inIsHitFlyOrDown = false);
    // The scheduler's error callback: logs the error and goes on as after EndAction.
    void OnAIError(std::exception_ptr inError);

    // The target; under the container's AutoTarget a missing, untouchable or dead one is re-found first.
    CharacterControl* Target();
    void SetTarget(CharacterControl* inTarget);
    CharacterControl* Target_NoAuto() const;

    std::string_view TypeName() const override { return "FSMAIControl"; }
    void Update() override;
    void OnDestroy() override;

private:
    eng::Routine ProcessState();
};
ENG_RECORD_DECLARE(FSMAIControl)
ENG_REGISTER_COMPONENT(FSMAIControl)

} // namespace Game
