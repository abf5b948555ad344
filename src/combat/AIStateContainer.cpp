/*
 * Builds an AI state machine from a JSON document and supplies the shared behaviour of its
 * actions, conditions and states. ReadAIStateContainer registers the action and condition types,
 * then a one-use reader creates all named states before filling in their actions and transfers, so
 * a transfer can point to a state listed later. The container owns the states, while transfers and
 * the default and any-state links are plain pointers into it and stay valid only as long as it
 * lives. Faulty entries are logged and skipped; only a document that is not an object gives no
 * container.
 */
#include "combat/AIStateContainer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "combat/FSMAttackActions.h"
#include "combat/FSMAutoPlayActions.h"
#include "combat/FSMConditions.h"
#include "combat/FSMPatrolActions.h"
#include "combat/FSMStageActions.h"
#include "combat/FSMStateActions.h"
#include "combat/FSMTargetActions.h"
#include "core/CoroutineManager.h"
#include "engine/assets/FieldJson.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/CharacterAnimatorControl.h"

namespace Game {

using nlohmann::ordered_json;

// ---- bases ----

void FSMAction::StartAction(FSMAIControl&) {}
void FSMAction::OnChangeState(FSMAIControl&, AIState*) {}

// Turns the fighter towards a direction over several frames and ends when the turn is done, the
// fighter is gone or two seconds have passed. The direction is copied into the coroutine, but
// inControl is held by reference and has to outlive it.
eng::Routine FSMAction::MonsterRotation(FSMAIControl& inControl, eng::Vector3 inDirection) {
    CharacterControl* fighter = inControl.OperateCharacter.Get();
    if (!fighter) co_return;
    eng::Vector3 flat = inDirection;
    flat.y = 0;
    // Only the horizontal part counts; a zero or purely vertical direction has no heading and
    // falls back to 0 degrees.
    const float goal = flat.SqrMagnitude() > 0 ? eng::Quaternion::LookRotation(flat).EulerAngles().y : 0.0f;
    // Headings as the engine gives them (0..360), compared without wrap-around: 359 against 1 turns.
    if (std::abs(fighter->transform().eulerAngles().y - goal) <= 7.0f) co_return;
    // Movement is set to zero first, so the fighter turns on the spot.
    fighter->Move(eng::Vector3::zero);
    // The time limit keeps the routine from waiting forever on a turn that does not finish.
    const double deadline = eng::Time::time() + 2.0;
    fighter->FaceTo(inDirection);
    while (true) {
        co_yield nullptr;
        // The fighter may have gone away during the yield, so the pointer from the previous frame
        // must not be reused.
        fighter = inControl.OperateCharacter.Get();
        if (!fighter) co_return;
        // Tested before the deadline, so a turn that completes on the last frame still resets the
        // animator's turn.
        if (fighter->IsSmoothRotationDone()) {
            if (CharacterAnimatorControl* animator = fighter->CharacterAnimatorControl()) animator->ResetTurn();
            co_return;
        }
        if (eng::Time::time() > deadline) co_return;
    }
}

// The base condition does not hold; a concrete condition has to supply its own check.
bool FSMCondition::Check(FSMAIControl&) {
    return false;
}

void FSMCondition::PreCheck(FSMAIControl&) {}

// Records the condition's flag when its transfer is taken. With GlobalFlagWaveUse the wave name
// goes in front, so flag "open" in wave "W1" becomes "W1_open" and does not collide with the same
// flag of another wave. Without a fighter the prefix is empty and the flag is "_open".
void FSMCondition::OnTransfer(FSMAIControl& inControl) {
    if (SetGlobalFlag.empty()) return;
    std::string flag = SetGlobalFlag;
    if (GlobalFlagWaveUse) {
        CharacterControl* fighter = inControl.OperateCharacter.Get();
        flag = (fighter ? fighter->GetWaveName() : std::string()) + "_" + SetGlobalFlag;
    }
    FSMAIControl::AddGlobalFlag(flag);
}

// ---- states ----

FSMAction* AIState::GetNextAction(const FSMAction* inAction) const {
    // With actions A and B, null gives A, A gives B and B gives null, which marks the end of the
    // list. An action that is not in this state also starts again at A.
    auto it = std::find_if(Actions.begin(), Actions.end(), [inAction](const auto& a) { return a.get() == inAction; });
    if (it == Actions.end()) return Actions.empty() ? nullptr : Actions.front().get();
    ++it;
    return it == Actions.end() ? nullptr : it->get();
}

bool AIState::ContainTransfer(const AIState* inState) const {
    return std::any_of(Transfers.begin(), Transfers.end(),
                       [inState](const auto& t) { return t && t->Target == inState; });
}

// True when the state takes part in any transfer, either as the source of its own or as the target
// of another state's.
bool AIStateContainer::ContainTransfer(const AIState* inState) const {
    if (!inState) return false;
    if (!inState->Transfers.empty()) return true;
    return std::any_of(AIStates.begin(), AIStates.end(),
                       [inState](const auto& s) { return s && s->ContainTransfer(inState); });
}

std::vector<std::string> AIStateContainer::GetAllStateStrings() const {
    std::vector<std::string> out;
    // The number is the position in AIStates, so an empty slot is left out without shifting the
    // later ones: "Idle-0", "Attack-2".
    for (std::size_t i = 0; i < AIStates.size(); ++i)
        if (AIStates[i]) out.push_back(AIStates[i]->Name + "-" + std::to_string(i));
    return out;
}

// Returns the first match; the reader refuses repeated names, so in a container it built there is
// at most one.
AIState* AIStateContainer::FindState(std::string_view inName) const {
    for (const auto& s : AIStates)
        if (s && s->Name == inName) return s.get();
    return nullptr;
}

// ---- the document reader ----

namespace {

// Reads one document; every problem is logged with the asset path and skipped.
class AIDocumentReader {
public:
    explicit AIDocumentReader(std::string_view path) : path_(path) { context_.asset = path_; }

    // Runs once per reader, because made_ and index_ carry over from the first pass to the second
    // and are not reset.
    std::shared_ptr<AIStateContainer> Read(const ordered_json& doc) {
        if (!doc.is_object()) {
            eng::log::Error("AI \"{}\": the document is not an object", path_);
            return nullptr;
        }
        auto container = std::make_shared<AIStateContainer>();
        const ordered_json* states = nullptr;
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            // An "AIStates" field that is not an array falls through to the error below and is
            // treated as absent.
            if (it.key() == "AIStates" && it->is_array())
                states = &*it;
            else if (it.key() != "Name" && it.key() != "AutoTarget" && it.key() != "DefaultState" &&
                     it.key() != "AnyState")
                eng::log::Error("AI \"{}\": unknown field \"{}\" skipped", path_, it.key());
        }
        container->Name = Text(doc, "Name");
        // A missing or non-boolean value leaves the container's own default.
        if (auto it = doc.find("AutoTarget"); it != doc.end() && it->is_boolean()) container->AutoTarget = *it;
        if (states) MakeStates(*container, *states);
        if (states)
            for (std::size_t i = 0; i < states->size(); ++i)
                ReadState(*container, (*states)[i]);
        // Resolved after the states exist, since both fields refer to them by name.
        container->DefaultState = StateNamed(*container, doc, "DefaultState");
        container->AnyState = StateNamed(*container, doc, "AnyState");
        if (!container->DefaultState) eng::log::Error("AI \"{}\": no default state; the machine stays idle", path_);
        return container;
    }

private:
    static std::string Text(const ordered_json& j, const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    }

    // First pass: every named state, so transfers may name states listed after them.
    void MakeStates(AIStateContainer& container, const ordered_json& states) {
        for (const ordered_json& s : states) {
            std::string name = s.is_object() ? Text(s, "Name") : std::string();
            if (name.empty() || container.FindState(name)) {
                eng::log::Error("AI \"{}\": a state without a name or with a taken name (\"{}\") is skipped", path_,
                                name);
                // The null entry keeps made_ in step with the array. For Idle, a nameless state
                // and Attack it holds Idle, null, Attack; without the null, the nameless entry's
                // fields would be read into Attack.
                made_.push_back(nullptr);
                continue;
            }
            auto state = std::make_shared<AIState>();
            state->Name = std::move(name);
            container.AIStates.push_back(state);
            // The raw pointer stays valid while AIStates grows, because only the shared pointers
            // move, not the states.
            made_.push_back(state.get());
        }
    }

    void ReadState(AIStateContainer& container, const ordered_json& s) {
        // The index advances before the null check, so a skipped state still uses up its place.
        AIState* state = made_[index_++];
        if (!state) return;
        for (auto it = s.begin(); it != s.end(); ++it) {
            const std::string& key = it.key();
            if (key == "Name") continue;
            // Each branch tests name and form together, so a known field of the wrong form ends in
            // the error at the bottom and keeps its default.
            if (key == "PollingTime" && it->is_number())
                state->PollingTime = it->get<float>();
            else if (key == "Rect" && it->is_array() && it->size() == 4 &&
                     std::all_of(it->begin(), it->end(), [](const auto& v) { return v.is_number(); }))
                state->Rect = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                               (*it)[3].get<float>()};
            else if (key == "Actions" && it->is_array())
                for (const ordered_json& a : *it) {
                    // An action that could not be made is not added, so Actions holds no null
                    // entries and the order of the others is kept.
                    if (auto action = Make<FSMAction>(a, "action")) state->Actions.push_back(std::move(action));
                }
            else if (key == "Transfers" && it->is_array())
                for (const ordered_json& t : *it)
                    ReadTransfer(container, *state, t);
            else
                eng::log::Error("AI \"{}\": state \"{}\": field \"{}\" unknown or of the wrong form, skipped", path_,
                                state->Name, key);
        }
    }

    void ReadTransfer(AIStateContainer& container, AIState& source, const ordered_json& t) {
        if (!t.is_object()) {
            eng::log::Error("AI \"{}\": state \"{}\": a transfer that is not an object is skipped", path_, source.Name);
            return;
        }
        auto transfer = std::make_shared<AIStateTransfer>();
        // A plain back pointer: the source state owns the transfer, so an owning pointer would
        // form a cycle.
        transfer->Source = &source;
        for (auto it = t.begin(); it != t.end(); ++it) {
            const std::string& key = it.key();
            if (key == "Name" && it->is_string())
                transfer->Name = it->get<std::string>();
            else if (key == "Priority" && it->is_number_integer())
                transfer->Priority = it->get<int>();
            else if (key == "Target" && it->is_string())
                transfer->Target = container.FindState(it->get<std::string>());
            else if (key == "Conditions" && it->is_array())
                for (const ordered_json& c : *it) {
                    // A condition that could not be made is left out, and the transfer keeps its
                    // others.
                    if (auto condition = Make<FSMCondition>(c, "condition"))
                        transfer->Conditions.push_back(std::move(condition));
                }
            else
                eng::log::Error("AI \"{}\": state \"{}\": transfer field \"{}\" unknown or of the wrong form, skipped",
                                path_, source.Name, key);
        }
        // Checked after the loop because the fields may come in any order. The transfer is added
        // to its state only past this point, so each stored transfer has a target.
        if (!transfer->Target) {
            eng::log::Error("AI \"{}\": state \"{}\": transfer \"{}\" names no known target state (\"{}\"); skipped",
                            path_, source.Name, transfer->Name, Text(t, "Target"));
            return;
        }
        source.Transfers.push_back(std::move(transfer));
    }

    // An action or condition of the registered type named by "$type"; none (logged) for an unknown type.
    template <class Base> std::shared_ptr<Base> Make(const ordered_json& j, const char* what) {
        if (!j.is_object() || !j.contains("$type")) {
            eng::log::Error("AI \"{}\": an {} without \"$type\" is skipped", path_, what);
            return nullptr;
        }
        std::shared_ptr<Base> made;
        // The reflected pointer type lets "$type" choose which derived class is created; the
        // pointer stays null when that fails.
        eng::FieldJson::ReadValue(eng::reflect::TypeOf<std::shared_ptr<Base>>(), &made, j, context_);
        if (!made) eng::log::Error("AI \"{}\": {} of type {} skipped", path_, what, j["$type"].dump());
        return made;
    }

    AIState* StateNamed(AIStateContainer& container, const ordered_json& doc, const char* key) {
        auto it = doc.find(key);
        // A missing or null field means no state and is not logged; a name that matches no state,
        // or a value that is not text, is.
        if (it == doc.end() || it->is_null()) return nullptr;
        AIState* state = it->is_string() ? container.FindState(it->get<std::string>()) : nullptr;
        if (!state) eng::log::Error("AI \"{}\": {} {} names no state", path_, key, it->dump());
        return state;
    }

    std::string path_;
    eng::FieldJson::Context context_;
    // One entry per element of the "AIStates" array, null for a skipped one.
    std::vector<AIState*> made_;
    std::size_t index_ = 0;
};

} // namespace

std::shared_ptr<AIStateContainer> ReadAIStateContainer(const ordered_json& inDocument, std::string_view inPath) {
    // Registration has to come before reading, because "$type" names are looked up among the
    // registered types.
    RegisterFSMConditions();
    RegisterFSMTargetActions();
    RegisterFSMAttackActions();
    RegisterFSMStateActions();
    RegisterFSMStageActions();
    RegisterFSMPatrolActions();
    RegisterFSMAutoPlayActions();
    return AIDocumentReader(inPath).Read(inDocument);
}

// The first argument is not read; its type alone selects this overload for AI state containers.
std::shared_ptr<AIStateContainer> EngReadDataAsset(const AIStateContainer*, const ordered_json& inDocument,
                                                   std::string_view inPath) {
    return ReadAIStateContainer(inDocument, inPath);
}

ENG_RECORD_DEFINE(FSMAction, ENG_FIELD(Name))
ENG_RECORD_DEFINE(FSMCondition, ENG_FIELD(Group), ENG_FIELD(Name), ENG_FIELD(SetGlobalFlag),
                  ENG_FIELD(GlobalFlagWaveUse))

} // namespace Game
