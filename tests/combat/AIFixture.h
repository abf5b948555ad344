#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "combat/AIStateContainer.h"
#include "combat/FSMAIControl.h"
#include "combat/FSMConditions.h"
#include "combat/FSMTargetActions.h"
#include "core/CoroutineManager.h"
#include "core/MathHelper.h"
#include "engine/base/Random.h"

namespace combat_test {

// An action of the tests: logs its start, ends after `seconds` of wall clock (or throws at its first step) and
// logs a state change that drops it.
class ScriptAction : public Game::FSMAction {
public:
    ScriptAction(std::string name, std::vector<std::string>& log, float seconds = 0, bool throws = false)
        : log_(log), seconds_(seconds), throws_(throws) {
        Name = std::move(name);
    }
    void StartAction(Game::FSMAIControl& control) override {
        log_.push_back(Name);
        control.CoroutineManager.StartCoroutine(Run(control));
    }
    void OnChangeState(Game::FSMAIControl&, Game::AIState*) override { log_.push_back(Name + ".change"); }

private:
    eng::Routine Run(Game::FSMAIControl& control) {
        if (throws_) throw std::runtime_error(Name + " broke");
        co_yield std::make_shared<Game::WaitForTime>(seconds_);
        log_.push_back(Name + ".end");
        control.EndAction();
    }
    std::vector<std::string>& log_;
    float seconds_;
    bool throws_;
};

// A condition of the tests: answers `result`, counts its checks and hand-overs, and logs each check.
class ScriptCondition : public Game::FSMCondition {
public:
    explicit ScriptCondition(bool answer = false, int group = 0, std::vector<std::string>* log = nullptr)
        : result(answer), log_(log) {
        Group = group;
    }
    bool Check(Game::FSMAIControl&) override {
        ++checks;
        if (log_) log_->push_back("check");
        return result;
    }
    void OnTransfer(Game::FSMAIControl& control) override {
        Game::FSMCondition::OnTransfer(control);
        ++transfers;
    }
    bool result;
    int checks = 0;
    int transfers = 0;

private:
    std::vector<std::string>* log_;
};

// Machines built in code on fighters of a battle stage whose start sequence does not run; the shared flags and
// cooldowns start empty with the fresh set.
class AITest : public FighterTest {
protected:
    AITest() {
        Game::MathHelper::Generator().Seed(4242);
        stage = MakeStage();
    }

    static std::shared_ptr<Game::AIState> State(Game::AIStateContainer& machine, const std::string& name,
                                                float polling = 100) {
        auto state = std::make_shared<Game::AIState>();
        state->Name = name;
        state->PollingTime = polling;
        machine.AIStates.push_back(state);
        return state;
    }
    static std::shared_ptr<Game::AIStateTransfer>
    Transfer(Game::AIState& from, Game::AIState& to, int priority,
             std::vector<std::shared_ptr<Game::FSMCondition>> conditions) {
        auto transfer = std::make_shared<Game::AIStateTransfer>();
        transfer->Source = &from;
        transfer->Target = &to;
        transfer->Priority = priority;
        transfer->Conditions = std::move(conditions);
        from.Transfers.push_back(transfer);
        return transfer;
    }

    // A fighter of the camp at the position, registered with the stage.
    Game::CharacterControl* Fighter(const std::string& name, Game::CampEnum camp, eng::Vector3 position,
                                    bool monster = false) {
        Game::CharacterControl* fighter = MakeFighter(name);
        fighter->IsMonster = monster;
        fighter->transform().SetPosition(position);
        fighter->Init(Data("STILL"), camp, true);
        return fighter;
    }

    // The runner on the fighter's object, running the machine (not yet started).
    static Game::FSMAIControl* Runner(Game::CharacterControl& fighter,
                                      std::shared_ptr<Game::AIStateContainer> machine) {
        auto* runner = fighter.gameObject().AddComponent<Game::FSMAIControl>();
        runner->AIContainer.Reset(std::move(machine), "AI/InCode");
        return runner;
    }

    // A machine of one idle state without automatic targets, run by a started runner on the fighter.
    static Game::FSMAIControl* IdleRunner(Game::CharacterControl& fighter,
                                          std::shared_ptr<Game::AIStateContainer>& machine) {
        machine = std::make_shared<Game::AIStateContainer>();
        machine->AutoTarget = false;
        machine->DefaultState = State(*machine, "Idle").get();
        Game::FSMAIControl* runner = Runner(fighter, machine);
        runner->StartAI();
        return runner;
    }

    // Steps frames of `seconds` each.
    void StepSeconds(float seconds, float frame = 0.05f) {
        const int frames = static_cast<int>(seconds / frame + 0.5f);
        Step(frames, frame);
    }

    Game::BattleStageControl* stage = nullptr;
    std::vector<std::string> log;
};

} // namespace combat_test
