/*
 * Checks the AI actions that switch waves on and off by running them on live fighters of a demo
 * stage. RunOnGrunt wraps an action in an AI state made for it, hands that to the grunt's machine
 * and ticks until the action has ended; the test then reads the wave's fields, the fighters or the
 * recorded network messages. Start has to succeed first, because the helpers look up the stage's
 * characters and waves. Several actions may run in turn on one wave, so later checks build on what
 * earlier actions left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/AIStateContainer.h"
#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "combat/FSMStageActions.h"
#include "engine/core/GameObject.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetSkillCharacter.h"
#include "rooms/NetCharacter.h"
#include "stage/BattleStageControl.h"
#include "stage/WaveControl.h"
#include "support/client/BattlePlayTest.h"
#include "support/client/NetRole.h"

namespace {

using Game::CharacterControl;
using Game::WaveOnFSMAction;
using Born = Game::WaveOnFSMAction::BornType;

// The demo stage "13" with its grunts running a wave action of the test's own in place of their machine.
class WaveActionPlayTest : public gc_test::BattlePlayTest {
protected:
    // The parts run in order and stop at the first failure. The last one allows 300 ticks for the
    // container to hold its four AI states.
    bool Start() {
        return EnterStage("13") && TapPastStartPrompt() && TickUntil([] { return AIStates().size() == 4; }, 300);
    }
    static CharacterControl* Grunt() { return Stage()->CharacterMap.Find("Grunt_A"); }
    static Game::WaveControl* Wave(const std::string& name) { return Stage()->WaveMap().Find(name); }

    // Makes the grunt run the action once, then hold; steps until it has handed over.
    bool RunOnGrunt(std::shared_ptr<Game::FSMAction> action) {
        auto state = std::make_shared<Game::AIState>();
        state->Name = "Scripted" + std::to_string(states_.size());
        state->PollingTime = 1000;
        state->Actions = {std::move(action), hold_};
        // ChangeState gets a bare pointer, so the fixture keeps the state alive while the grunt
        // may still run it. The list's size also numbers the names: Scripted0, then Scripted1.
        states_.push_back(state);
        Game::FSMAIControl* runner = Grunt()->FSMAIControl.Get();
        runner->ChangeState(state.get());
        Game::FSMAction* hold = hold_.get();
        // Seeing hold as the running action proves that the scripted one ended. An action that
        // never ends makes this return false after 60 ticks.
        return TickUntil([runner, hold] { return runner->NowAction == hold; }, 60);
    }

private:
    // The base action starts nothing and never ends: the grunt holds.
    std::shared_ptr<Game::FSMAction> hold_ = std::make_shared<Game::FSMAction>();
    std::vector<std::shared_ptr<Game::AIState>> states_;
};

TEST_F(WaveActionPlayTest, AnEnabledWaveOnlyChangesItsBirthPlace) {
    ASSERT_TRUE(Start());
    Game::WaveControl* wave = Wave("Wave1");
    ASSERT_NE(wave, nullptr);
    ASSERT_TRUE(wave->WaveEnable);
    const std::size_t monsters = wave->MonsterList.size();

    auto beside = std::make_shared<WaveOnFSMAction>();
    beside->WaveName = "Wave1";
    beside->BornPosition = Born::BesideSelf;
    ASSERT_TRUE(RunOnGrunt(beside));
    EXPECT_EQ(wave->BornPositionReference.Get(), &Grunt()->gameObject());
    EXPECT_FALSE(wave->InSituBorn);
    EXPECT_FALSE(wave->IsDestoryWave);
    EXPECT_EQ(wave->MonsterList.size(), monsters) << "an enabled wave is not restarted";

    // The copy keeps the wave name and changes the birth place alone. The order of the three runs
    // matters: this one must find the reference that BesideSelf set, to show that it is kept, and
    // the next must find one to clear.
    auto inPlace = std::make_shared<WaveOnFSMAction>(*beside);
    inPlace->BornPosition = Born::RebornInPlace;
    ASSERT_TRUE(RunOnGrunt(inPlace));
    EXPECT_TRUE(wave->InSituBorn);
    EXPECT_EQ(wave->BornPositionReference.Get(), &Grunt()->gameObject()) << "the reference is kept";

    auto points = std::make_shared<WaveOnFSMAction>(*beside);
    points->BornPosition = Born::BornPoint;
    ASSERT_TRUE(RunOnGrunt(points));
    EXPECT_FALSE(wave->InSituBorn);
    EXPECT_EQ(wave->BornPositionReference.Get(), nullptr);
}

TEST_F(WaveActionPlayTest, BesideTheTargetTakesTheClosestEnemyAndAMissingWaveStillEnds) {
    ASSERT_TRUE(Start());
    // With its target taken away the grunt has none to offer, so the action must pick one. The
    // pick also becomes the grunt's own target, which is read back below.
    Grunt()->FSMAIControl->SetTarget(nullptr);
    auto beside = std::make_shared<WaveOnFSMAction>();
    beside->WaveName = "Wave1";
    beside->BornPosition = Born::BesideTarget;
    ASSERT_TRUE(RunOnGrunt(beside));
    CharacterControl* target = Grunt()->FSMAIControl->Target_NoAuto();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Camp, Game::CampEnum::PLAYER_CAMP);
    EXPECT_EQ(Wave("Wave1")->BornPositionReference.Get(), &target->gameObject());

    auto missing = std::make_shared<WaveOnFSMAction>();
    missing->WaveName = "NoSuchWave";
    // Success here means that the action ended although its wave was not found; waiting for the
    // wave would run into the time limit.
    EXPECT_TRUE(RunOnGrunt(missing));
    auto off = std::make_shared<Game::WaveOffFSMAction>();
    off->WaveName = "NoSuchWave";
    EXPECT_TRUE(RunOnGrunt(off));
    EXPECT_FALSE(log.HasError());
}

TEST_F(WaveActionPlayTest, StoppingAWaveKillsItsMonsters) {
    ASSERT_TRUE(Start());
    auto off = std::make_shared<Game::WaveOffFSMAction>();
    off->WaveName = "Wave1";
    Game::WaveControl* wave = Wave("Wave1");
    // A copy, so that the check follows the fighters present before the stop, whatever the wave
    // does with its own list.
    const std::vector<eng::Ref<CharacterControl>> monsters = wave->MonsterList;
    // On an empty list allDead would hold at once and prove nothing.
    ASSERT_FALSE(monsters.empty());
    // The boss, one of them, does the stopping: a dead fighter may still stop a wave.
    CharacterControl* boss = Stage()->CharacterMap.Find("SlimeKing");
    ASSERT_NE(boss, nullptr);
    auto state = std::make_shared<Game::AIState>();
    // No holding action follows, so the test waits for the deaths instead of a hand-over. The
    // local pointer keeps the state alive during that wait.
    state->Actions = {off};
    boss->FSMAIControl->ChangeState(state.get());
    const auto allDead = [&] {
        for (const auto& monster : monsters)
            if (monster && !monster->IsDead()) return false;
        return true;
    };
    EXPECT_TRUE(TickUntil(allDead, 60));
}

TEST_F(WaveActionPlayTest, InARoomTheWaveSwitchesGoToThePeers) {
    ASSERT_TRUE(Start());
    CharacterControl* main = MainPlayer();
    auto* room = main->gameObject().AddComponent<Game::GNetSkillCharacter>();
    main->GNetCharacter.Reset(main->gameObject().AddComponent<Game::GNetCharacter>());
    auto* gruntLink = Grunt()->gameObject().AddComponent<Game::GNetCharacter>();
    // This id comes back as the third value of the first message: BesideSelf makes the grunt the
    // wave's reference, and N7 names it to the peers.
    gc_test::SetNetRole(*gruntLink, Game::ENetCharacterType::LocalPlayer, "N7");
    Grunt()->GNetCharacter.Reset(gruntLink);

    auto beside = std::make_shared<WaveOnFSMAction>();
    beside->WaveName = "Wave1";
    beside->BornPosition = Born::BesideSelf;
    ASSERT_TRUE(RunOnGrunt(beside));
    auto points = std::make_shared<WaveOnFSMAction>(*beside);
    points->BornPosition = Born::BornPoint;
    ASSERT_TRUE(RunOnGrunt(points));
    using Message = std::pair<std::string, std::string>;
    EXPECT_EQ(room->SentMessages,
              (std::vector<Message>{{"Wa", R"([true,"Wave1","N7"])"}, {"Wa", R"([true,"Wave1",""])"}}))
        << "an enabled wave is announced again; no reference fighter sends the empty id";

    // The older layer hears of a stopped wave only while the wave stays enabled (its object is inactive).
    auto* older = main->gameObject().AddComponent<Game::NetCharacter>();
    Game::NetCharacter::MainCharacter.Reset(older);
    auto off = std::make_shared<Game::WaveOffFSMAction>();
    off->WaveName = "Wave1";
    ASSERT_TRUE(RunOnGrunt(off));
    EXPECT_TRUE(older->SentWaveSwitches.empty()) << "a stopped wave is no longer enabled";
    Game::WaveControl* allies = Wave("Allies");
    ASSERT_NE(allies, nullptr);
    ASSERT_TRUE(allies->WaveEnable);
    allies->gameObject().SetActive(false);
    off->WaveName = "Allies";
    ASSERT_TRUE(RunOnGrunt(off));
    ASSERT_EQ(older->SentWaveSwitches.size(), 1u);
    EXPECT_EQ(older->SentWaveSwitches[0], std::make_tuple(false, std::string("Allies"), std::string()));
    // MainCharacter is static and would carry over into the next test if it were left set.
    Game::NetCharacter::MainCharacter.Reset(nullptr);
    main->GNetCharacter.Reset(nullptr);
    Grunt()->GNetCharacter.Reset(nullptr);
}

} // namespace
