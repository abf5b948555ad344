#pragma once

#include <string>

#include "combat/AIStateContainer.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace Game {

// Kills the runner's living fighter outright (direct damage of its maximum HP, no hit number) and ends a sweep
// later.
class DeadAction : public FSMAction {
public:
    void StartAction(FSMAIControl& inControl) override;

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DERIVED(DeadAction, FSMAction)

// Plays the fighter's entrance and ends Time seconds later.
class EnterAction : public FSMAction {
public:
    float Time = 1;

    void StartAction(FSMAIControl& inControl) override;

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DERIVED(EnterAction, FSMAction, ENG_FIELD(Time))

// Shows or hides the fighter; a hidden fighter stops being the battle camera's focus. Ends in the same step.
class VisibleFSMAction : public FSMAction {
public:
    bool IsShow = false;

    void StartAction(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(VisibleFSMAction, FSMAction, ENG_FIELD(IsShow))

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
ENG_RECORD_DERIVED(AddBuffFSMAction, FSMAction, ENG_FIELD(StatusID), ENG_FIELD(IsRemove), ENG_FIELD(IsCheckSkillUsing))

// Switches the fighter's material sets to their alternatives and ends in the same step.
class AngerChangeAction : public FSMAction {
public:
    void StartAction(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(AngerChangeAction, FSMAction)

// Removes the first entry equal to GlobalFlagName (as written, wave prefix included) from the shared flag list and
// ends a sweep later.
class ClearGlobalFlagAction : public FSMAction {
public:
    std::string GlobalFlagName;

    void StartAction(FSMAIControl& inControl) override;

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DERIVED(ClearGlobalFlagAction, FSMAction, ENG_FIELD(GlobalFlagName))

// Shows the localized text of MessageID as a toast (the key itself without a text) and ends in the same step.
class ShowMessageAction : public FSMAction {
public:
    std::string MessageID;

    void StartAction(FSMAIControl& inControl) override;
};
ENG_RECORD_DERIVED(ShowMessageAction, FSMAction, ENG_FIELD(MessageID))

// Makes the action types of this file known by name to the AI loader.
void RegisterFSMStateActions();

} // namespace Game
