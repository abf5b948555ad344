#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace Game {

class AIState;
class FSMAIControl;

// One step of a state's action list. Action assets are shared by every fighter whose machine lists them, so an
// action keeps its per-run values inside the routine it starts, never in its fields.
class FSMAction {
public:
    virtual ~FSMAction() = default;

    std::string Name;

    // The runner made this action current: start its routine on the runner's scheduler and call the runner's
    // EndAction when it is over.
    virtual void StartAction(FSMAIControl& inControl);
    // The runner's state changes while this action is current (called before the change).
    virtual void OnChangeState(FSMAIControl& inControl, AIState* inNewState);

    // Turns the runner's fighter toward the direction: ends at once within 7 degrees of heading (the engine's
    // 0..360 headings, compared without wrap-around), else faces it and waits until the turn is done (the
    // animator's turn reset) or 2 s of game time have passed.
    static eng::Routine MonsterRotation(FSMAIControl& inControl, eng::Vector3 inDirection);
};
ENG_RECORD_DECLARE(FSMAction)

// One test on a transfer. Condition assets are shared like actions; what they keep lives on the runner, the
// fighter or the runner's shared data.
class FSMCondition {
public:
    virtual ~FSMCondition() = default;

    int Group = 0;
    std::string Name;
    std::string SetGlobalFlag;
    bool GlobalFlagWaveUse = false;

    virtual bool Check(FSMAIControl& inControl);
    // Called on every condition of a state before its transfers are checked.
    virtual void PreCheck(FSMAIControl& inControl);
    // Called on the conditions of the group that made a transfer fire: raises SetGlobalFlag (per wave with
    // GlobalFlagWaveUse). Overrides call this first.
    virtual void OnTransfer(FSMAIControl& inControl);
};
ENG_RECORD_DECLARE(FSMCondition)

// A way out of a state: fires when a run of conditions of one Group passes (see FSMAIControl::CheckTransfer).
class AIStateTransfer {
public:
    std::string Name;
    // Higher is tried first.
    int Priority = 0;
    std::vector<std::shared_ptr<FSMCondition>> Conditions;
    // States of the same container (the container owns them); the runner uses only Target.
    AIState* Source = nullptr;
    AIState* Target = nullptr;
};

// One state: an ordered action list run in a loop and prioritised transfers checked every PollingTime seconds.
class AIState {
public:
    static constexpr float Width = 100;
    static constexpr float Height = 40;

    std::string Name;
    float PollingTime = 0.4f;
    std::vector<std::shared_ptr<FSMAction>> Actions;
    // Sorted in place by Priority the first time a runner checks the state (the only change made to an asset).
    std::vector<std::shared_ptr<AIStateTransfer>> Transfers;
    // The state's box in the editor's graph.
    eng::Rect Rect{50, 50, Width, Height};

    // The action after the given one; the first when it is not in the list; none after the last.
    FSMAction* GetNextAction(const FSMAction* inAction) const;
    // The state has a transfer into that state.
    bool ContainTransfer(const AIState* inState) const;
};

// A state machine asset ("AI/<name>" documents): its states, the entry state and the optional any-state whose
// transfers are checked before the current state's.
class AIStateContainer {
public:
    std::string Name;
    // The runner re-finds a lost target by itself.
    bool AutoTarget = true;
    AIState* DefaultState = nullptr;
    AIState* AnyState = nullptr;
    // Every state of the machine; owns them.
    std::vector<std::shared_ptr<AIState>> AIStates;

    // The state has transfers of its own or some state has a transfer into it (editor helper).
    bool ContainTransfer(const AIState* inState) const;
    // Per state: its Name, "-" and its instance number (its place in AIStates).
    std::vector<std::string> GetAllStateStrings() const;
    // The state of that name, or none.
    AIState* FindState(std::string_view inName) const;
};

// Reads an "AI/<name>" document:
//   {"Name": "...", "AutoTarget": true, "DefaultState": "<state name>", "AnyState": "<state name>",
//    "AIStates": [{"Name": "...", "PollingTime": 0.4, "Rect": [x, y, w, h],
//                  "Actions": [{"$type": "FindTargetFSMAction", <fields>}, ...],
//                  "Transfers": [{"Name": "...", "Priority": 1, "Target": "<state name>",
//                                 "Conditions": [{"$type": "RandomFSMCondition", <fields>}, ...]}]}]}
// Actions and conditions are made by their registered type name; states are named. Unknown types, fields and
// state names are logged and skipped (a transfer without a known target is dropped). None when the document is
// not an object.
std::shared_ptr<AIStateContainer> ReadAIStateContainer(const nlohmann::ordered_json& inDocument,
                                                       std::string_view inPath);
// The data-asset reader of AIStateContainer (eng::DataAsset).
std::shared_ptr<AIStateContainer> EngReadDataAsset(const AIStateContainer*, const nlohmann::ordered_json& inDocument,
                                                   std::string_view inPath);

} // namespace Game
