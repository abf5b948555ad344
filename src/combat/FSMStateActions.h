#pragma once

#include <string>

#include "combat/AIStateContainer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "presentation/ChangeColorAndScale.h"

namespace eng {
class Template;
}

namespace Game {

// Plays a daze motion for Period (a frame-time count), waiting first for the fighter's running skill; stops the
// motion when the state changes. Without a motion (or while a hit reaction limits movement) it only waits.
class DazeFSMAction : public FSMAction {
public:
    std::string MotionName;
    bool IsLoopMotion = true;
    // Counted in frame durations, one per sweep.
    float Period = 1;

    void StartAction(FSMAIControl& inControl) override;
    void OnChangeState(FSMAIControl& inControl, AIState* inNewState) override;

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DECLARE_DERIVED(DazeFSMAction, FSMAction)

// Pulses the living fighter's colours and scale toward the goal for ContinueTime seconds, then restores them and
// ends a sweep later. A state change during the wait leaves the look as it is.
class ChangeColorAndScaleAction : public FSMAction {
public:
    ChangeColorAndScale::ChangeMode Mode = ChangeColorAndScale::ChangeMode::ColorAndScale;
    eng::Color ToColor = eng::Color::white;
    float ColorSpeed = 1;
    eng::Vector3 ToScale{1, 1, 1};
    float ScaleSpeed = 1;
    float ContinueTime = 3;

    void StartAction(FSMAIControl& inControl) override;

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DECLARE_DERIVED(ChangeColorAndScaleAction, FSMAction)

// Kills the runner's living fighter outright (direct damage of its maximum HP, no hit number) and ends a sweep
// later.
class DeadAction : public FSMAction {
public:
    void StartAction(FSMAIControl& inControl) override;

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DECLARE_DERIVED(DeadAction, FSMAction)

// Plays the fighter's entrance and ends Time seconds later.
class EnterAction : public FSMAction {
public:
    float Time = 1;

    void StartAction(FSMAIControl& inControl) override;

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DECLARE_DERIVED(EnterAction, FSMAction)

// Shows or hides the fighter; a hidden fighter stops being the battle camera's focus. Ends in the same step.
class VisibleFSMAction : public FSMAction {
public:
    bool IsShow = false;

    void StartAction(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(VisibleFSMAction, FSMAction)

// Adds a status of the runner's fighter to the current target, or removes one from it; optionally waits until
// the target is not casting.
class AddBuffFSMAction : public FSMAction {
public:
    std::string StatusID;
    bool IsRemove = false;
    bool IsCheckSkillUsing = false;

    void StartAction(FSMAIControl& inControl) override;

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DECLARE_DERIVED(AddBuffFSMAction, FSMAction)

// Attaches an object template to a node of the fighter (named ObjectName, removed with the fighter's death), after
// removing the previous one of that name; or, with IsRemove, only removes it (and with IsQuestRemove fails the
// stage's "not found" star). A missing template is logged and the action waits for the state's transfers.
class AddObjectAction : public FSMAction {
public:
    std::string PrefabName;
    // The node to attach to; empty or missing: the fighter's root.
    std::string BoneName;
    std::string ObjectName = "AddObject";
    bool IsRemove = false;
    bool IsQuestRemove = true;

    void StartAction(FSMAIControl& inControl) override;
    // Destroys the last active node of the fighter named ObjectName.
    void RemoveObject(FSMAIControl& inControl) const;

private:
    static void Attach(FSMAIControl& inControl, const eng::Template& inTemplate, const std::string& inName,
                       const std::string& inBone);
};
ENG_RECORD_DECLARE_DERIVED(AddObjectAction, FSMAction)

// Switches the fighter's material sets to their alternatives and ends in the same step.
class AngerChangeAction : public FSMAction {
public:
    void StartAction(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(AngerChangeAction, FSMAction)

// Removes the first entry equal to GlobalFlagName (as written, wave prefix included) from the shared flag list and
// ends a sweep later.
class ClearGlobalFlagAction : public FSMAction {
public:
    std::string GlobalFlagName;

    void StartAction(FSMAIControl& inControl) override;

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DECLARE_DERIVED(ClearGlobalFlagAction, FSMAction)

// Shows the localized text of MessageID as a toast (the key itself without a text) and ends in the same step.
class ShowMessageAction : public FSMAction {
public:
    std::string MessageID;

    void StartAction(FSMAIControl& inControl) override;
};
ENG_RECORD_DECLARE_DERIVED(ShowMessageAction, FSMAction)

// Makes the action types of this file known by name to the AI loader.
void RegisterFSMStateActions();

} // namespace Game
